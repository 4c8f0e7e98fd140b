// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <functional>
#include <string>
#include <vector>

#include "session/HeroSheet.h"
#include "ui/KeptIndex.h"
#include "ui/RecentHeroes.h"

namespace ui_test {
namespace {

// A folder of kept heroes written an hour ago, as the program leaves them, without an index.
class KeptIndexTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (int i = 1; i <= 3; ++i) WriteHero(i, "Héros " + std::to_string(i), 20 + i);
    }
    QString File(int i) const {
        return dir_.filePath(QStringLiteral("20250301-090000-000-1-%1.veldranox").arg(i));
    }
    // A kept hero named `name` of that many random actions, written `minutesAgo` ago.
    void WriteHero(int i, const std::string& name, int actions, int minutesAgo = 60) {
        session::HeroSheet hero(session::Recording::Off);
        session::RecordRandomActions(hero, static_cast<std::uint32_t>(i), actions, [] {});
        const std::string text = hero.session.FileText(name);
        QFile file(File(i));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write("{\n  \"keptHero\": true,");
        file.write(text.data() + 1, static_cast<qint64>(text.size() - 1));
        file.close();
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.setFileTime(QDateTime::currentDateTime().addSecs(-60 * minutesAgo),
                                     QFileDevice::FileModificationTime));
    }
    // The heroes' names, newest first, as a program started now lists them.
    std::vector<std::string> Listed() {
        ui::RecentHeroes recent(dir_.path());
        std::vector<std::string> names;
        for (const ui::RecentHero& hero : recent.All()) names.push_back(hero.name.toStdString());
        return names;
    }
    QString IndexPath() const { return dir_.filePath(QString::fromLatin1(ui::kKeptIndexName)); }

    QTemporaryDir dir_;
};

// Without an index, a start reads every file and writes the index of what it found; the next
// start takes each hero from it, as long as its file is as the index says.
TEST_F(KeptIndexTest, WrittenFromTheFilesAndReadInsteadOfThem) {
    ASSERT_FALSE(QFile::exists(IndexPath()));
    EXPECT_EQ(Listed(), (std::vector<std::string>{"Héros 3", "Héros 2", "Héros 1"}));
    ui::KeptReads index = ui::ReadKeptIndex(dir_.path());
    ASSERT_EQ(index.size(), 3u);
    // What only the index says shows: the file was not read again.
    index.begin()->second.hero.name = QStringLiteral("Selon l'index");
    ASSERT_EQ(ui::WriteKeptIndex(dir_.path(), index), QString());
    EXPECT_EQ(Listed(), (std::vector<std::string>{"Héros 3", "Héros 2", "Selon l'index"}));
}

// Under the index's name stands what someone else put there, a link to a file of theirs: it is
// never written, through or over, and the heroes come from their files.
TEST_F(KeptIndexTest, ALinkUnderItsNameIsLeftAsItIs) {
    QTemporaryDir elsewhere;
    const QString theirs = elsewhere.filePath(QStringLiteral("theirs.txt"));
    QFile file(theirs);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("mine");
    file.close();
    ASSERT_TRUE(QFile::link(theirs, IndexPath()));
    EXPECT_EQ(Listed(), (std::vector<std::string>{"Héros 3", "Héros 2", "Héros 1"}));
    EXPECT_FALSE(ui::WriteKeptIndex(dir_.path(), {}).isEmpty());
    EXPECT_TRUE(QFileInfo(IndexPath()).isSymLink());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("mine"));
}

struct Spoiling {
    const char* name;
    // Changes the folder or its index after the index was written.
    std::function<void(KeptIndexTest&)> spoil;
    std::vector<std::string> listed;
};
void PrintTo(const Spoiling& c, std::ostream* out) { *out << c.name; }

class SpoiledIndex : public KeptIndexTest, public ::testing::WithParamInterface<Spoiling> {
public:
    using KeptIndexTest::File;
    using KeptIndexTest::IndexPath;
    using KeptIndexTest::WriteHero;
    // Changes the index's bytes; a change that finds nothing to change fails the test.
    void Edit(const std::function<void(QByteArray&)>& change) {
        QFile file(IndexPath());
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        QByteArray bytes = file.readAll();
        file.close();
        const QByteArray before = bytes;
        change(bytes);
        ASSERT_NE(bytes, before);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
    }
};

// The index is never trusted over a file: a file written again, a file gone, a new file and an
// index that is damaged, cut short or of another version all give the heroes that the files
// hold, and the index is written again to match them.
TEST_P(SpoiledIndex, TheFilesWinAndTheIndexIsWrittenAgain) {
    ASSERT_EQ(Listed().size(), 3u);
    // The index claims names that no file holds: whatever it still vouches for would show.
    ui::KeptReads index = ui::ReadKeptIndex(dir_.path());
    ASSERT_EQ(index.size(), 3u);
    for (auto& [file, read] : index) read.hero.name += QStringLiteral(" (index)");
    ASSERT_EQ(ui::WriteKeptIndex(dir_.path(), index), QString());
    GetParam().spoil(*this);
    EXPECT_EQ(Listed(), GetParam().listed);
    EXPECT_EQ(ui::ReadKeptIndex(dir_.path()).size(), GetParam().listed.size());
}

const std::vector<std::string> kAllFromTheFiles{"Héros 3", "Héros 2", "Héros 1"};

INSTANTIATE_TEST_SUITE_P(
    Cases, SpoiledIndex,
    ::testing::Values(
        Spoiling{"FileWrittenAgain",
                 [](KeptIndexTest& t) {
                     dynamic_cast<SpoiledIndex&>(t).WriteHero(2, "Autre", 22, 50);
                     ASSERT_TRUE(QFile::remove(dynamic_cast<SpoiledIndex&>(t).File(1)));
                     ASSERT_TRUE(QFile::remove(dynamic_cast<SpoiledIndex&>(t).File(3)));
                 },
                 {"Autre"}},
        Spoiling{"SameSizeOtherTime",
                 [](KeptIndexTest& t) {
                     auto& s = dynamic_cast<SpoiledIndex&>(t);
                     // The same hero with the same size, only written at another time.
                     s.WriteHero(1, "Héros 1", 21, 59);
                     s.WriteHero(2, "Héros 2", 22, 58);
                     s.WriteHero(3, "Héros 3", 23, 57);
                 },
                 kAllFromTheFiles},
        Spoiling{"NewFile",
                 [](KeptIndexTest& t) {
                     dynamic_cast<SpoiledIndex&>(t).WriteHero(4, "Héros 4", 24, 30);
                 },
                 {"Héros 4", "Héros 3 (index)", "Héros 2 (index)", "Héros 1 (index)"}},
        Spoiling{"NotAnIndex",
                 [](KeptIndexTest& t) {
                     dynamic_cast<SpoiledIndex&>(t).Edit(
                         [](QByteArray& b) { b = "{\"format\": \"veldranox-kept-index\"}\n"; });
                 },
                 kAllFromTheFiles},
        Spoiling{"CutShort",
                 [](KeptIndexTest& t) {
                     dynamic_cast<SpoiledIndex&>(t).Edit(
                         [](QByteArray& b) { b.truncate(b.lastIndexOf("end\t")); });
                 },
                 kAllFromTheFiles},
        Spoiling{"AnotherVersion",
                 [](KeptIndexTest& t) {
                     dynamic_cast<SpoiledIndex&>(t).Edit([](QByteArray& b) {
                         b.replace("veldranox-kept-index\t1\t", "veldranox-kept-index\t2\t");
                     });
                 },
                 kAllFromTheFiles},
        Spoiling{"AnEntryNotWhole",
                 [](KeptIndexTest& t) {
                     dynamic_cast<SpoiledIndex&>(t).Edit([](QByteArray& b) {
                         // The last field of the first entry gone.
                         const qsizetype second = b.indexOf('\n', b.indexOf('\n') + 1);
                         b.remove(b.lastIndexOf('\t', second),
                                  second - b.lastIndexOf('\t', second));
                     });
                 },
                 kAllFromTheFiles}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace ui_test
