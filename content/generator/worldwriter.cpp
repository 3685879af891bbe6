/*
 * Writes the generated files of one world folder. writeWorldFiles renders the object and effect
 * definitions, text colour, pictures, sounds and music from a WorldProfile, and writeLevels
 * converts each level source after checking the content rules. The sounds are rendered once and
 * split: gate-close and gate-move waves get their own .wav files, and every other wave goes into
 * the sound list. A linked world (mediaWorld set) gets a link in place of the graphics and sound
 * lists, but still receives its own loading pictures, gate sounds and music.
 */
#include "content/generator/worldwriter.h"

#include "content/art/worldart.h"
#include "content/generator/extraart.h"
#include "content/generator/objectset.h"
#include "content/music/worldmusic.h"
#include "content/sound/worldsounds.h"
#include "platform/jpeg.h"
#include "worlddata/effects.h"
#include "worlddata/fileerror.h"
#include "worlddata/medialist.h"
#include "worlddata/objectfile.h"
#include "worlddata/textfile.h"

namespace content {

namespace fs = std::filesystem;

namespace {

void writeBytes(const fs::path& file, const std::vector<std::uint8_t>& bytes)
{
    worlddata::writeFileAtomically(file, std::string(bytes.begin(), bytes.end()));
}

// Pictures are taken by value so their pixels can be moved into the entries. Every entry is marked
// transparent with magenta as its key colour.
void addPictures(worlddata::GraphicsList& list, std::vector<art::NamedPicture> pictures)
{
    for (art::NamedPicture& p : pictures) {
        worlddata::GraphicsEntry entry;
        entry.name = p.name;
        entry.picture = std::move(p.picture);
        entry.transparent = true;
        entry.transparentColor = worlddata::kMagenta;
        list.add(std::move(entry));
    }
}

bool isGateSound(sound::SoundRole role)
{
    return role == sound::SoundRole::GateClose || role == sound::SoundRole::GateMove;
}

void writeMediaLists(const fs::path& folder, const WorldProfile& profile, const std::vector<sound::NamedWave>& waves)
{
    worlddata::GraphicsList graphics;
    // The world's cell art goes into graphics.dat first, followed by the extra art.
    addPictures(graphics, art::renderWorldArt(profile.art));
    addPictures(graphics, renderExtraArt(profile.art));
    graphics.save(folder / "graphics.dat");

    worlddata::SoundList sounds;
    for (const sound::NamedWave& w : waves) {
        if (isGateSound(w.role))
            continue; // they are the world's gate files
        worlddata::SoundEntry entry;
        entry.name = w.name;
        entry.wave = w.wave;
        sounds.add(std::move(entry));
    }
    sounds.save(folder / "sounds.dat");
}

} // namespace

void writeWorldFiles(const fs::path& folder, const WorldProfile& profile)
{
    // The folder must exist before any save below; create_directories does nothing when it already
    // does.
    fs::create_directories(folder);
    worlddata::saveObjectFile(folder / "main.cfg", *standardObjects(profile));
    worlddata::saveEffectsFile(folder / "sfx.cfg", standardEffects());
    worlddata::writeTextColour(folder, profile.textColour);
    // The waves are rendered even for linked worlds, because the gate files below are written into
    // every world folder.
    const std::vector<sound::NamedWave> waves = sound::renderWorldSounds(sound::soundTheme(profile.soundTheme));
    if (profile.mediaWorld.empty())
        writeMediaLists(folder, profile, waves);
    else
        worlddata::writeLink(folder, profile.mediaWorld);

    // Both pictures are encoded as JPEG at quality 88.
    writeBytes(folder / "mainpic.jpg", platform::encodeJpeg(art::renderLoadingPicture(profile.art), 88));
    writeBytes(folder / "change.jpg", platform::encodeJpeg(art::renderLevelChangePicture(profile.art), 88));

    for (const sound::NamedWave& w : waves) {
        if (w.role == sound::SoundRole::GateClose)
            writeBytes(folder / "torzu.wav", w.wave);
        else if (w.role == sound::SoundRole::GateMove)
            writeBytes(folder / "torlauf.wav", w.wave);
    }
    if (!profile.music.empty())
        writeBytes(folder / "music.dat", music::renderWorldModule(profile.music));
}

int writeLevels(const fs::path& folder, const fs::path& sources, const Legend& legend)
{
    int written = 0;
    // The first source that breaks a rule stops the run with its first problem. Levels written
    // before it stay on disk, and the count covers only completed writes.
    for (int n : listLevelSources(sources)) {
        const fs::path file = sources / levelSourceName(n);
        const LevelSource source = loadLevelSource(file, legend);
        const std::vector<std::string> problems = contentRuleProblems(source, kBorder);
        if (!problems.empty())
            throw worlddata::FileError(file, problems.front());
        worlddata::writeLevel(folder, worlddata::levelBaseName(n), source.level, source.author, source.map);
        ++written;
    }
    return written;
}

} // namespace content
