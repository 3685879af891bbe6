#pragma once
// One event's controls: its name, the effect and the sound it holds with a ">" button each to
// take the one chosen in the page's lists, a play button, the "Var" drop-down ("1" to "9") and
// "Blank". The Objects page has four of them, the Player page two.

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QWidget>

#include <string>

namespace obsmith {

struct EventRowNames {
    QString label, effect, sound, addEffect, addSound, play, variants, blank;
};

class EventRow : public QWidget {
    Q_OBJECT
public:
    EventRow(const EventRowNames& names, const QString& labelText, const QString& effectCaption,
             const QString& soundCaption, QWidget* parent);

    void setLabel(const QString& text) { label_->setText(text); }
    // Shows a slot: its effect, its sound and its variant count as the selected "Var" row.
    void showSlot(const std::string& effect, const std::string& sound, int variantRow);
    void setVariantBoxEnabled(bool enabled) { variants_->setEnabled(enabled); }

signals:
    void addEffectPressed();
    void addSoundPressed();
    void playPressed();
    void variantsChosen(int row);
    void blankPressed();

private:
    QLabel* label_;
    QLineEdit* effect_;
    QLineEdit* sound_;
    QComboBox* variants_;
};

} // namespace obsmith
