#pragma once

#include <QString>

class QWidget;

namespace ui {

// Where the player says which file to write or to read. The front end asks through this, so
// that a test can answer in place of the player.
class FileChooser {
public:
    virtual ~FileChooser() = default;
    // The file to save the hero in, or empty when the player gives up. `suggested` is the
    // file's name to offer, without folder.
    virtual QString SavePath(QWidget* parent, const QString& suggested) = 0;
    // The hero file to open, or empty when the player gives up.
    virtual QString OpenPath(QWidget* parent) = 0;
};

// Qt's own file dialog rather than the desktop's, so that its texts come in French from Qt's
// translations whatever the desktop. It opens in the documents folder, lists hero files, adds
// the hero suffix to a name given without it, and shows the recent heroes' folder beside the
// others.
class QtFileChooser final : public FileChooser {
public:
    explicit QtFileChooser(QString recentFolder) : recentFolder_(std::move(recentFolder)) {}
    QString SavePath(QWidget* parent, const QString& suggested) override;
    QString OpenPath(QWidget* parent) override;

private:
    QString recentFolder_;
};

// The folder the dialogs start in: the documents folder when there is one, else the home.
QString StartFolder();

}  // namespace ui
