/*
 * Produces the game folder: world folders under worlds, and under data the title, sound, music and
 * ending files plus two passworded archives, classic.dat and extra.dat. Work is gathered as
 * closures and handed to runInParallel. Archive contents and reward files are written first into a
 * Staging scratch folder that lives until writeGameFolder returns. extra.dat is assembled only
 * after all tasks finish, since it packs the files the reward tasks wrote. With onlyWorlds set,
 * only those world folders are rewritten.
 */
#include "content/generator/gamefolder.h"

#include "content/generator/credits.h"
#include "content/generator/endingart.h"
#include "content/generator/gifcollections.h"
#include "content/generator/levelsource.h"
#include "content/generator/parallel.h"
#include "content/generator/titleart.h"
#include "content/generator/wallpapers.h"
#include "content/generator/worldprofile.h"
#include "content/generator/worldwriter.h"
#include "content/music/worldmusic.h"
#include "content/sound/worldsounds.h"
#include "platform/archive.h"
#include "platform/jpeg.h"
#include "worlddata/level.h"
#include "worlddata/medialist.h"
#include "worlddata/textfile.h"

#include <algorithm>
#include <cctype>
#include <functional>
#include <stdexcept>
#include <unistd.h>

namespace content {

namespace fs = std::filesystem;

namespace {

constexpr int kJpegQuality = 88;

void writeBytes(const fs::path& file, const std::vector<std::uint8_t>& bytes)
{
    worlddata::writeFileAtomically(file, std::string(bytes.begin(), bytes.end()));
}

void writeJpeg(const fs::path& file, const worlddata::Picture& picture)
{
    writeBytes(file, platform::encodeJpeg(picture, kJpegQuality));
}

std::string lowerCase(std::string text)
{
    // Passing the byte as unsigned char keeps std::tolower defined for values above 127.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

// Every regular file of a folder, added under its own name.
void addFolder(platform::ArchiveWriter& archive, const fs::path& folder)
{
    std::vector<fs::path> files;
    for (const fs::directory_entry& e : fs::directory_iterator(folder))
        if (e.is_regular_file())
            files.push_back(e.path());
    // Sorted, so an archive's entry order does not depend on directory iteration order.
    std::sort(files.begin(), files.end());
    for (const fs::path& f : files)
        archive.addFile(f.filename().string(), f);
}

// A scratch folder for the archives' contents, removed when done.
class Staging {
public:
    // Named by process id, so concurrent runs get separate folders; a leftover folder of the same
    // name is cleared first.
    Staging() : root_(fs::temp_directory_path() / ("gtcontent-" + std::to_string(::getpid())))
    {
        fs::remove_all(root_);
        fs::create_directories(root_);
    }
    ~Staging()
    {
        std::error_code ignored;
        // The error_code overload keeps a failed removal from throwing out of the destructor.
        fs::remove_all(root_, ignored);
    }
    fs::path folder(const std::string& name) const
    {
        // Creates the subfolder on demand; asking again for the same name returns the existing
        // folder.
        fs::path f = root_ / name;
        fs::create_directories(f);
        return f;
    }

private:
    fs::path root_;
};

// Every world that is played ships with levels.
void writeLevelsOf(const std::string& world, const fs::path& folder, const fs::path& sources, const Legend& legend)
{
    // Writing zero level files is an error that names the world and the sources folder.
    if (writeLevels(folder, sources, legend) == 0)
        throw std::runtime_error("the world " + world + " has no level sources in " + sources.string());
}

// A world folder owned by the content: rewritten whole, so no stale level survives.
void writeOwnedWorld(const fs::path& worlds, const WorldProfile& profile, const fs::path* levelSources, const Legend& legend)
{
    const fs::path folder = worlds / profile.folder;
    // Removing first means levels deleted from the sources also disappear from the output; a null
    // levelSources writes only the world's files, as for the bonus media world.
    fs::remove_all(folder);
    writeWorldFiles(folder, profile);
    if (levelSources)
        writeLevelsOf(profile.folder, folder, *levelSources, legend);
}

void writeTitle(const fs::path& data)
{
    worlddata::GraphicsList list;
    for (art::NamedPicture& p : renderTitleGraphics()) {
        worlddata::GraphicsEntry entry;
        entry.name = p.name;
        entry.picture = std::move(p.picture);
        entry.transparent = true;
        // Magenta pixels of every title graphic are marked transparent.
        entry.transparentColor = worlddata::kMagenta;
        list.add(std::move(entry));
    }
    list.save(data / "titlegfx.dat");
    writeJpeg(data / "logo.jpg", renderLogo());
}

void writeSoundsAndMusic(const fs::path& data)
{
    writeBytes(data / "music.dat", music::renderTitleModule());
    writeBytes(data / "endmusic.dat", music::renderEndingModule());
    for (const sound::NamedWave& w : sound::renderGameSounds())
        writeBytes(data / (w.name + ".wav"), w.wave);
}

void writeEnding(const fs::path& data, const fs::path& contentSources)
{
    worlddata::writeFileAtomically(data / "cred.dat", creditsFileText(contentSources / "generator" / "credits.txt"));
    const EndingPictures pictures = renderEndingPictures();
    writeJpeg(data / "ending.jpg", pictures.ending);
    writeJpeg(data / "eye1.jpg", pictures.eye1);
    writeJpeg(data / "eye2.jpg", pictures.eye2);
    writeJpeg(data / "foot.jpg", pictures.foot);
}

// classic.dat: the bonus worlds' shared files and one inner archive of levels per world.
void writeClassicArchive(const fs::path& archive, const Staging& staging, const fs::path& levels, const Legend& legend,
                         const std::string& password)
{
    // The outer archive and every inner one use the same password.
    platform::ArchiveWriter classic(password);
    const fs::path shared = staging.folder("bonus-shared");
    // The bonus worlds' shared files go in first, at the archive's top level.
    writeWorldFiles(shared, bonusWorldProfile());
    addFolder(classic, shared);
    for (const std::string& world : bonusWorldNames()) {
        const fs::path folder = staging.folder("bonus-" + world);
        writeLevelsOf(world, folder, levels / world, legend);
        platform::ArchiveWriter inner(password);
        addFolder(inner, folder);
        // Each world's levels are zipped into an inner archive named after the lower-cased world,
        // and that file is then added to classic.dat.
        const fs::path innerFile = staging.folder("bonus-inner") / (lowerCase(world) + ".zip");
        inner.write(innerFile);
        classic.addFile(innerFile.filename().string(), innerFile);
    }
    classic.write(archive);
}

std::string wallpaperName(int n) { return "GT-Wallpaper " + std::to_string(n) + ".jpg"; }
std::string collectionName(int n) { return "Gif" + std::to_string(n) + ".zip"; }
constexpr const char* kBetaArchive = "BetaWorld.zip";

// The parts of extra.dat, each written into `rewards` by a task of its own.
void queueRewardTasks(std::vector<std::function<void()>>& tasks, const fs::path& rewards, const Staging& staging,
                      const fs::path& levels, const Legend& legend, const std::string& password)
{
    for (int n = 1; n <= kWallpaperCount; ++n)
        tasks.push_back([=] { writeJpeg(rewards / wallpaperName(n), renderWallpaper(n)); });
    for (int n = 1; n <= kGifCollections; ++n)
        tasks.push_back([=] {
            platform::ArchiveWriter collection(password);
            for (NamedFile& f : renderGifCollection(n))
                collection.add(f.name, std::move(f.bytes));
            collection.write(rewards / collectionName(n));
        });
    // The Beta World task takes staging and the legend by reference; both are owned by
    // writeGameFolder and stay alive until its tasks have run.
    tasks.push_back([=, &staging, &legend] {
        const fs::path beta = staging.folder("beta");
        writeWorldFiles(beta, betaWorldProfile());
        writeLevelsOf(kBetaWorld, beta, levels / kBetaWorld, legend);
        platform::ArchiveWriter betaArchive(password);
        addFolder(betaArchive, beta);
        betaArchive.write(rewards / kBetaArchive);
    });
}

void writeExtraArchive(const fs::path& archive, const fs::path& rewards,
                       const std::vector<std::pair<std::string, fs::path>>& programs, const std::string& password)
{
    platform::ArchiveWriter extra(password);
    // Reads exactly the files the reward tasks wrote, using the same name functions, so it must
    // run after them.
    for (int n = 1; n <= kWallpaperCount; ++n)
        extra.addFile(wallpaperName(n), rewards / wallpaperName(n));
    for (int n = 1; n <= kGifCollections; ++n)
        extra.addFile(collectionName(n), rewards / collectionName(n));
    for (const auto& [name, file] : programs)
        extra.addFile(name, file);
    extra.addFile(kBetaArchive, rewards / kBetaArchive);
    extra.write(archive);
}

} // namespace

void writeGameFolder(const GameFolderOptions& options)
{
    const fs::path levels = options.contentSources / "levels";
    const Legend legend = loadLegend(levels / "legend.txt");
    const fs::path worlds = options.output / "worlds", data = options.output / "data";
    fs::create_directories(worlds);
    fs::create_directories(data);
    const Staging staging;
    const std::string password = platform::archivePassword();

    std::vector<std::function<void()>> tasks;
    if (!options.onlyWorlds.empty()) {
        for (const std::string& world : options.onlyWorlds) {
            const WorldProfile& profile = profileFor(world);
            // In onlyWorlds mode, each named world is rewritten whole and nothing is written under
            // data, not even the archives.
            tasks.push_back([&] {
                const fs::path sources = levels / profile.folder;
                writeOwnedWorld(worlds, profile, &sources, legend);
            });
        }
        runInParallel(tasks, options.threads);
        return;
    }
    // The longest task first: it runs while the others share the remaining threads.
    tasks.push_back([&] { writeClassicArchive(data / "classic.dat", staging, levels, legend, password); });
    for (const WorldProfile& profile : mainWorldProfiles())
        tasks.push_back([&, &profile = profile] {
            const fs::path sources = levels / profile.folder;
            writeOwnedWorld(worlds, profile, &sources, legend);
        });
    // The bonus media world gets its world files but no levels.
    tasks.push_back([&] { writeOwnedWorld(worlds, bonusMediaProfile(), nullptr, legend); });
    tasks.push_back([&] { writeTitle(data); });
    tasks.push_back([&] { writeSoundsAndMusic(data); });
    tasks.push_back([&] { writeEnding(data, options.contentSources); });
    // The rewards folder is created before queueing, so the reward tasks can write straight into
    // it.
    const fs::path rewards = staging.folder("rewards");
    queueRewardTasks(tasks, rewards, staging, levels, legend, password);
    runInParallel(tasks, options.threads);
    // Runs after runInParallel has returned, when every reward file exists; the extra programs are
    // added from their given paths.
    writeExtraArchive(data / "extra.dat", rewards, options.rewardPrograms, password);
}

} // namespace content
