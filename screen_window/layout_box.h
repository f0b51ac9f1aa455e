// The register's layout as proposed from its first bytes, for the user to
// check and change: syntax, encoding, header row, the three columns, and a
// preview of the first records as they will be read.
#pragma once

#include <QGroupBox>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "screen/layout_proposal.h"
#include "screen/register_layout.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QTableWidget;
class QToolButton;

namespace screen_window {

class LayoutBox : public QGroupBox {
public:
    explicit LayoutBox(QWidget* parent = nullptr);

    // Reads the file's first bytes and shows the layout they propose; gives
    // the reason, naming the file, when it cannot be read, is a pipe or a
    // device (never waited on), or is no text.
    std::optional<std::string> Load(const std::string& path);
    // Whether the file loaded last is a named pipe, read by the screen
    // alone: its layout is not proposed nor previewed.
    bool Streamed() const { return streamed_; }
    // What the user should know of the layout shown (UTF-8): a pipe that
    // cannot be previewed, an encoding that not every line fits; empty for
    // nothing.
    const std::string& Notice() const { return notice_; }
    // Forgets the file: nothing to preview.
    void Clear();

    screen::RegisterLayout Layout() const;
    // The layout's options as vorud screen takes them, in its order.
    std::vector<std::pair<std::string, std::string>> Options(const std::string& path) const;

    QComboBox* Syntax() const { return syntax_; }
    QComboBox* Encoding() const { return encoding_; }
    QCheckBox* Header() const { return header_; }
    QComboBox* IdColumn() const { return id_; }
    QComboBox* ReadingColumn() const { return reading_; }
    QComboBox* GroupsColumn() const { return groups_; }
    QTableWidget* Preview() const { return preview_; }
    // The fold of the columns and the preview: shown while a layout is
    // chosen, folded to a line once it is confirmed, so that the results
    // have the room.
    QToolButton* PreviewShown() const { return previewShown_; }
    void ShowPreview(bool shown);

    // Shows `layout` in the boxes, as a matter kept it, over the one proposed.
    void Show(const screen::RegisterLayout& layout);

private:
    void FillColumns(const screen::RegisterLayout& layout);
    void Reread();
    QString FoldedText() const;
    std::optional<screen::ColumnChoice> ChoiceIn(const QComboBox* box) const;

    QComboBox* syntax_;
    QComboBox* encoding_;
    QCheckBox* header_;
    QComboBox* id_;
    QComboBox* reading_;
    QComboBox* groups_;
    QTableWidget* preview_;
    QToolButton* previewShown_;
    QWidget* details_;  // the boxes and the preview, folded together
    QLabel* folded_;    // the layout in a line while they are folded
    std::string firstBytes_;
    bool whole_ = true;
    bool streamed_ = false;
    std::string notice_;
    std::vector<std::string> names_;  // the header's, when it has one
    bool showing_ = false;            // the boxes are being filled, not changed by the user
};

}  // namespace screen_window
