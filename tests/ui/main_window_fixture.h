// The main window test fixture and its table of one-byte units.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <string>
#include <vector>

#include "platform/application.h"
#include "tests/support/cp932.h"
#include "tests/support/recording_help_viewer.h"
#include "tests/support/scratch_directory.h"
#include "tests/support/table_file.h"
#include "ui/main.h"
#include "ui/version.h"

namespace ui_test {

using testing_support::K;

// A table of one-byte units in which every two different units are 25
// apart: a header naming each unit two bytes apart, then a row for each.
inline std::string OneByteUnitTable(const std::vector<std::string>& units) {
    testing_support::TableFile table;
    std::string header = "..";
    for (const std::string& unit : units) header += "." + K(unit);
    table.Set(0, header);
    for (std::size_t row = 0; row < units.size(); ++row) {
        std::string line = K(units[row]) + "..";
        for (std::size_t column = 0; column < units.size(); ++column) line += row == column ? "00" : "25";
        table.Set(row + 1, line);
    }
    return table.Fill(units.size() + 1, 130, "x").Text();
}

inline std::string KanaTable() { return OneByteUnitTable({"ｱ", "ｲ", "ｶ", "ｷ"}); }

// The real main window and about box, shown and active, in a working
// directory holding KanaTable() as kesvoaiu.dat and no kesvoabc.dat.
class MainWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        directory.WriteFile("kesvoaiu.dat", KanaTable());
        application.SetApplicationTitle("Ruruz Ezuzoredu");
        application.SetHelpViewer(std::make_unique<testing_support::RecordingHelpViewer>(helpCalls));
        application.CreateForm(ui::Form1);
        application.CreateForm(ui::Form2);
        form = ui::Form1;
        form->Show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form->Window()));
    }

    // Types text into the focused control key by key, as a keyboard or an
    // input method that sends characters would.
    static void Type(const QString& text) {
        for (const QChar character : text) {
            QWidget* focus = QApplication::focusWidget();
            if (character.unicode() < 0x80) {
                QTest::keyClick(focus, character.toLatin1());
            } else {
                QTest::sendKeyEvent(QTest::Click, focus, Qt::Key_unknown, QString(character), Qt::NoModifier);
            }
        }
    }

    static void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(QApplication::focusWidget(), key, modifiers);
    }

    // A judgement from the keyboard: name, Enter, name, Enter, Enter. The
    // window is active again first, as the desktop makes it after a box.
    void Judge(const QString& first, const QString& second) {
        ASSERT_TRUE(QTest::qWaitForWindowActive(form->Window()));
        form->Edit1->SetText("");
        form->Edit2->SetText("");
        form->Edit1->SetFocus();
        Type(first);
        Press(Qt::Key_Return);
        Type(second);
        Press(Qt::Key_Return);
        Press(Qt::Key_Return);
    }

    std::vector<std::string> Figures() const {
        return {form->LabelN->Caption(), form->LabelT->Caption(), form->LabelVorud->Caption()};
    }

    static QString SelectedText(const platform::TEdit& edit) {
        return static_cast<QLineEdit*>(edit.Widget())->selectedText();
    }

    testing_support::ScratchDirectory directory;
    std::vector<testing_support::HelpCall> helpCalls;
    platform::TApplication application;
    ui::TForm1* form = nullptr;
};

}  // namespace ui_test
