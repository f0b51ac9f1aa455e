// Reading a form's layout resource into its components.
#include "platform/layout_reader.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMenuBar>
#include <QPalette>
#include <algorithm>
#include <climits>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <utility>
#include <vector>

#include "platform/bevel.h"
#include "platform/button.h"
#include "platform/text/cp932_text.h"
#include "platform/edit.h"
#include "platform/core/errors.h"
#include "platform/resource_not_found.h"
#include "platform/fonts.h"
#include "platform/form_bindings.h"
#include "platform/form_window.h"
#include "platform/group_box.h"
#include "platform/image.h"
#include "platform/label.h"
#include "platform/main_menu.h"
#include "platform/qt_conversions.h"
#include "platform/resources.h"
#include "platform/timer.h"

namespace platform {
namespace {

// Builds a form from a JSON layout. ReadLayout parses the resource and hands its root object to
// Builder, which creates the components parent by parent, binds them to the form class's fields
// and handlers, and works out the tab order. Each JSON object is read through an Entries, which
// remembers the keys asked for, so Finish must come after the last read and refuses what is left.
// Mistakes in the layout's content end in an EReadError that names the layout; a missing layout or
// icon raises EResNotFound instead.
const std::map<std::string, TColor> kColorNames = {
    {"clBlack", clBlack},   {"clWhite", clWhite},           {"clRed", clRed},
    {"clBlue", clBlue},     {"clGray", clGray},             {"clWindow", clWindow},
    {"clWindowText", clWindowText}, {"clBtnFace", clBtnFace},
};

// The text is put together in UTF-8 and converted as a whole, because the exception carries its
// message in code page 932.
[[noreturn]] void Fail(const std::string& layout, const std::string& what) {
    throw EReadError(Utf8ToCp932("ﾚｲｱｳﾄ " + layout + " を読めません: " + what));
}

// One JSON object of the layout, whose entries are each taken once; an entry
// left over is one the reader does not know.
class Entries {
public:
    Entries(const QJsonValue& value, std::string owner, const std::string& layout)
        : object_(value.toObject()), owner_(std::move(owner)), layout_(layout) {
        // toObject gives an empty object for any other kind of value, so without this check a
        // wrong value would read as an object with every entry left out.
        if (!value.isObject()) Fail("JSON オブジェクトではありません");
    }

    const std::string& Owner() const { return owner_; }

    [[noreturn]] void Fail(const std::string& what) const { platform::Fail(layout_, owner_ + ": " + what); }

    std::optional<QJsonValue> Take(const char* key) {
        // The key is noted even when it is absent, since the set means "known to the reader", not
        // "present in the file".
        taken_.insert(key);
        const auto found = object_.constFind(QLatin1String(key));
        if (found == object_.constEnd()) return std::nullopt;
        return *found;
    }

    std::string String(const char* key, const std::string& otherwise = "") {
        const std::optional<QJsonValue> value = Take(key);
        // The default stands in for a missing entry only; an entry of the wrong type, null
        // included, fails instead of falling back to it. The other typed readers do the same.
        if (!value) return otherwise;
        if (!value->isString()) Fail(std::string(key) + " は文字列ではありません");
        return ToUtf8(value->toString());
    }

    int Int(const char* key, int otherwise) {
        const std::optional<QJsonValue> value = Take(key);
        if (!value) return otherwise;
        const double number = value->toDouble(0.5);
        // JSON has one number type, so a whole number is recognised by surviving the cast: 12.0
        // passes, while 12.5 becomes 12 and is refused.
        if (!value->isDouble() || number != static_cast<int>(number)) {
            Fail(std::string(key) + " は整数ではありません");
        }
        return static_cast<int>(number);
    }

    bool Bool(const char* key, bool otherwise) {
        const std::optional<QJsonValue> value = Take(key);
        if (!value) return otherwise;
        if (!value->isBool()) Fail(std::string(key) + " は true か false ではありません");
        return value->toBool();
    }

    QJsonArray Array(const char* key) {
        const std::optional<QJsonValue> value = Take(key);
        if (!value) return {};
        if (!value->isArray()) Fail(std::string(key) + " は配列ではありません");
        return value->toArray();
    }

    // One of the names given, by its position in the list.
    template <typename Choice>
    Choice Pick(const char* key, const std::vector<std::pair<const char*, Choice>>& choices,
                Choice otherwise) {
        const std::optional<QJsonValue> value = Take(key);
        if (!value) return otherwise;
        for (const auto& [name, choice] : choices) {
            // A value that is not a string reads as empty text here, matches none of the names and
            // ends in the failure below.
            if (value->toString() == QLatin1String(name)) return choice;
        }
        Fail(std::string(key) + " の値 '" + ToUtf8(value->toString()) + "' は不明です");
    }

    void Finish() const {
        // What counts as unknown depends on the kind being built: "interval" is taken for a
        // TTimer, but on a TLabel nobody asks for it, so it fails here.
        for (auto key = object_.begin(); key != object_.end(); ++key) {
            const std::string name = ToUtf8(key.key());
            if (!taken_.contains(name)) Fail("プロパティ " + name + " は不明です");
        }
    }

private:
    QJsonObject object_;
    std::string owner_;
    // A reference, so the layout name must outlive this object; ReadLayout's parameter does.
    const std::string& layout_;
    std::set<std::string> taken_;
};

// A windowed control of one parent, in the parent's tab order.
struct TabStop {
    // INT_MAX when the layout gives none, which sorts the control behind its numbered siblings.
    int tabOrder;
    std::size_t created;
    QWidget* widget;
    std::vector<QWidget*> inner;  // the tab chain of its own controls
};

// Holds what one layout's components share while they are built: the names used so far, the menus
// found, and the parts handed to the form. A Builder serves a single BuildForm call, since these
// are not reset.
class Builder {
public:
    Builder(const std::string& layout, FormBindings& bindings, FormParts parts)
        : layout_(layout), bindings_(bindings), parts_(parts) {}

    void BuildForm(Entries form) {
        FormWindow& window = parts_.window;
        window.setWindowTitle(ToQString(form.String("caption")));
        window.setWindowFlags(WindowFlags(form));
        window.move(form.Int("left", 0), form.Int("top", 0));
        // Sized before the controls are built, because Place gives an alTop control its parent's
        // current width.
        window.SetClientSize(form.Int("clientWidth", 0), form.Int("clientHeight", 0));
        QPalette palette = window.Client()->palette();
        palette.setColor(QPalette::Window, ToQColor(Color(form, "color", clBtnFace)));
        window.Client()->setPalette(palette);
        // The form's own font falls back to WindowFont, and the result is what controls without a
        // font entry inherit.
        const TFont font = Font(form, WindowFont());
        ApplyFont(*window.Client(), font);
        parts_.tabOrder = BuildControls(form.Array("components"), *window.Client(), font);
        const std::string menu = form.String("menu");
        if (!menu.empty()) {
            // Looked up after the components are built, since building them is what fills menus_;
            // the menu may therefore stand anywhere in the list.
            const auto found = menus_.find(menu);
            if (found == menus_.end()) form.Fail("メニュー " + menu + " はありません");
            window.SetMenuBar(found->second->NewMenuBar(&window));
        }
        parts_.onCreate = Handler<TNotifyEvent>(form, "onCreate");
        parts_.onDestroy = Handler<TNotifyEvent>(form, "onDestroy");
        form.Finish();
        // The counterpart of the check in Adopt: that one refuses a component the form class does
        // not list, this one a listed component the layout lacks. The first missing name ends the
        // reading.
        for (const std::string& missing : bindings_.Unbound()) {
            Fail(layout_, "コンポーネント " + missing + " がありません");
        }
    }

private:
    Qt::WindowFlags WindowFlags(Entries& form) {
        enum class Border { Single, Dialog };
        const Border border = form.Pick<Border>(
            "border", {{"bsSingle", Border::Single}, {"bsDialog", Border::Dialog}}, Border::Single);
        // CustomizeWindowHint switches off Qt's default title bar buttons, so a button appears
        // only if its flag is added below.
        Qt::WindowFlags flags = Qt::CustomizeWindowHint | Qt::WindowTitleHint;
        // Returns before borderIcons is read, so a bsDialog layout that has that entry is refused
        // by Finish as having an unknown property.
        if (border == Border::Dialog) return flags | Qt::Dialog | Qt::WindowCloseButtonHint;
        flags |= Qt::Window;
        for (const QJsonValue icon : form.Array("borderIcons")) {
            const QString name = icon.toString();
            if (name == QLatin1String("biSystemMenu")) {
                // The close button comes with the system menu: ["biSystemMenu", "biMinimize"]
                // gives menu, close and minimize, but no maximize.
                flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
            } else if (name == QLatin1String("biMinimize")) {
                flags |= Qt::WindowMinimizeButtonHint;
            } else if (name == QLatin1String("biMaximize")) {
                flags |= Qt::WindowMaximizeButtonHint;
            } else {
                form.Fail("borderIcons の値 '" + ToUtf8(name) + "' は不明です");
            }
        }
        return flags;
    }

    TColor Color(Entries& entries, const char* key, TColor otherwise) {
        const std::string text = entries.String(key);
        if (text.empty()) return otherwise;
        const auto named = kColorNames.find(text);
        if (named != kColorNames.end()) return named->second;
        bool hex = false;
        // The first character is cut off before it is checked; the text is not empty here, so the
        // cut is valid even for "$" alone, which then fails as a number. "$0000FF" gives 255,
        // while "$1000000" exceeds 0xFFFFFF and is refused.
        const uint value = QString::fromStdString(text.substr(1)).toUInt(&hex, 16);
        if (text.front() != '$' || !hex || value > 0xFFFFFF) {
            entries.Fail(std::string(key) + " の値 '" + text + "' は色ではありません");
        }
        return value;
    }

    TFont Font(Entries& owner, const TFont& parent) {
        // Starts as a copy of the parent's font, so whatever the entry leaves out is inherited.
        // With only a height given, the name, colour and style stay the parent's.
        TFont font(parent);
        const std::optional<QJsonValue> value = owner.Take("font");
        if (!value) return font;
        // The longer owner name makes a message point at the font entry within the component.
        Entries entries(*value, owner.Owner() + " font", layout_);
        font.SetName(entries.String("name", parent.Name()));
        font.SetHeight(entries.Int("height", parent.Height()));
        font.SetColor(Color(entries, "color", parent.Color()));
        if (const std::optional<QJsonValue> style = entries.Take("style")) {
            TFontStyles styles;
            for (const QJsonValue flag : style->toArray()) {
                if (flag.toString() != QLatin1String("fsBold")) entries.Fail("style の値は fsBold だけです");
                styles.Include(fsBold);
            }
            // A style entry replaces the inherited style and is not merged with it.
            font.SetStyle(styles);
        }
        entries.Finish();
        return font;
    }

    template <typename Event>
    Event Handler(Entries& entries, const char* event) {
        const std::string name = entries.String(event);
        // No entry, or an empty name, gives an empty event, meaning that the component has no
        // handler.
        if (name.empty()) return {};
        const FormBindings::AnyHandler* handler = bindings_.FindHandler(name);
        if (handler == nullptr) entries.Fail("ハンドラ " + name + " はありません");
        // The variant remembers the signature the handler was registered with, so a key handler
        // named under onClick is refused here and not called with the wrong arguments.
        const Event* typed = std::get_if<Event>(handler);
        if (typed == nullptr) entries.Fail("ハンドラ " + name + " は " + event + " に合いません");
        return *typed;
    }

    template <typename Kind>
    Kind& Adopt(std::unique_ptr<Kind> component, const Entries& entries) {
        // Taken before the pointer is moved; the component stays where it is on the heap, so the
        // reference outlives the move.
        Kind& adopted = *component;
        // One set serves the whole form: controls inside group boxes, menus, menu items and timers
        // must all differ in name.
        if (!names_.insert(adopted.Name()).second) entries.Fail("名前が二度使われています");
        switch (bindings_.Bind(adopted)) {
            case FormBindings::BindOutcome::Bound: break;
            // Fail does not return, so neither failing case runs on into the next.
            case FormBindings::BindOutcome::Unknown:
                entries.Fail("フォーム クラスにないコンポーネントです");
            case FormBindings::BindOutcome::WrongKind:
                entries.Fail("フォーム クラスでは別の種類のコンポーネントです");
        }
        // Ownership passes on only after the checks; until then the unique_ptr deletes a refused
        // component when the exception leaves.
        parts_.components.push_back(std::move(component));
        return adopted;
    }

    void Place(TControl& control, Entries& entries, QWidget& parent, int& alignedTop) {
        const QJsonArray bounds = entries.Array("bounds");
        // A missing entry reads as an empty array and fails here too, so every placed control must
        // state its bounds.
        if (bounds.size() != 4) entries.Fail("bounds は [left, top, width, height] です");
        int left = bounds[0].toInt();
        int top = bounds[1].toInt();
        int width = bounds[2].toInt();
        const int height = bounds[3].toInt();
        enum class Align { None, Top };
        const Align align = entries.Pick<Align>("align", {{"alNone", Align::None}, {"alTop", Align::Top}},
                                                Align::None);
        // An alTop control uses only the height from its bounds and stacks below the earlier ones.
        // In a parent 400 wide, heights 30 and 20 give (0, 0, 400, 30) and (0, 30, 400, 20),
        // leaving alignedTop at 50.
        if (align == Align::Top) {
            left = 0;
            top = alignedTop;
            width = parent.width();
            alignedTop += height;
        }
        control.SetBounds(left, top, width, height);
    }

    // Builds the components of one parent and gives its tab chain.
    std::vector<QWidget*> BuildControls(const QJsonArray& list, QWidget& parent, const TFont& parentFont) {
        std::vector<TabStop> stops;
        // Shared by the controls of this parent alone; a group box starts its own stack at 0.
        int alignedTop = 0;
        for (const QJsonValue value : list) {
            // Read straight from the value, because Entries needs the name for its messages before
            // it exists. The Take below then marks the key as known.
            const std::string name = ToUtf8(value.toObject().value("name").toString());
            Entries entries(value, name.empty() ? "(名前なし)" : name, layout_);
            entries.Take("name");
            const std::string kind = entries.String("kind");
            if (std::optional<TabStop> stop = BuildComponent(kind, name, entries, parent, parentFont, alignedTop)) {
                stop->created = stops.size();
                stops.push_back(std::move(*stop));
            }
            // Runs after BuildComponent has taken all that its kind knows, so what remains is a
            // mistake in the layout.
            entries.Finish();
        }
        // Controls that take the focus lie above labels, bevels and images.
        for (const TabStop& stop : stops) stop.widget->raise();
        // The stable sort keeps the layout's sequence among equal tab orders. Controls A, B and C
        // with orders 2, none and 0 come out as C, A, B.
        std::stable_sort(stops.begin(), stops.end(),
                         [](const TabStop& a, const TabStop& b) { return a.tabOrder < b.tabOrder; });
        std::vector<QWidget*> chain;
        for (TabStop& stop : stops) {
            chain.push_back(stop.widget);
            // A group's own controls follow it directly, before its next sibling, whatever their
            // numbers: tab orders count within one parent.
            chain.insert(chain.end(), stop.inner.begin(), stop.inner.end());
        }
        return chain;
    }

    // Creates one component by its kind and takes the entries that kind knows. A windowed control
    // gives a tab stop, whose place in the list the caller fills in; the other kinds give none.
    std::optional<TabStop> BuildComponent(const std::string& kind, const std::string& name, Entries& entries,
                                          QWidget& parent, const TFont& parentFont, int& alignedTop) {
        if (kind == "TLabel") {
            TLabel& label = Adopt(std::make_unique<TLabel>(name, &parent), entries);
            // Comes before Place because it refits at once: with no caption and no wrapping yet, a
            // refit after Place would shrink the width to 0, and a wrapping label needs the width
            // from its bounds.
            label.SetAutoSize(entries.Bool("autoSize", true));
            Place(label, entries, parent, alignedTop);
            // Must follow Place, whose width wrapping keeps, and precede the caption, which would
            // otherwise be fitted as one line and widen or narrow the label.
            label.SetWordWrap(entries.Bool("wordWrap", false));
            label.SetAlignment(entries.Pick<TAlignment>("alignment",
                                                        {{"taLeftJustify", TAlignment::taLeftJustify},
                                                         {"taRightJustify", TAlignment::taRightJustify},
                                                         {"taCenter", TAlignment::taCenter}},
                                                        TAlignment::taLeftJustify));
            label.Font() = Font(entries, parentFont);
            label.SetCaption(entries.String("caption"));
            return std::nullopt;
        }
        if (kind == "TEdit") {
            TEdit& edit = Adopt(std::make_unique<TEdit>(name, &parent), entries);
            Place(edit, entries, parent, alignedTop);
            edit.Font() = Font(entries, parentFont);
            edit.SetText(entries.String("text"));
            edit.SetAutoSelect(entries.Bool("autoSelect", true));
            edit.SetOnKeyDown(Handler<TKeyEvent>(entries, "onKeyDown"));
            edit.SetOnKeyPress(Handler<TKeyPressEvent>(entries, "onKeyPress"));
            return TabStop{entries.Int("tabOrder", INT_MAX), 0, edit.Widget(), {}};
        }
        if (kind == "TButton") {
            TButton& button = Adopt(std::make_unique<TButton>(name, &parent), entries);
            Place(button, entries, parent, alignedTop);
            button.Font() = Font(entries, parentFont);
            button.SetCaption(entries.String("caption"));
            if (entries.Bool("default", false)) {
                // parts_ is shared by all levels, so a second default button is refused even when
                // it sits in another group box.
                if (parts_.defaultButton != nullptr) entries.Fail("既定のボタンは一つだけです");
                button.SetDefault(true);
                parts_.defaultButton = &button;
            }
            button.SetOnClick(Handler<TNotifyEvent>(entries, "onClick"));
            button.SetOnKeyDown(Handler<TKeyEvent>(entries, "onKeyDown"));
            return TabStop{entries.Int("tabOrder", INT_MAX), 0, button.Widget(), {}};
        }
        if (kind == "TGroupBox") {
            TGroupBox& group = Adopt(std::make_unique<TGroupBox>(name, &parent), entries);
            Place(group, entries, parent, alignedTop);
            // Kept in a variable because it is also the font the group's own controls inherit.
            const TFont font = Font(entries, parentFont);
            group.Font() = font;
            group.SetCaption(entries.String("caption"));
            const int tabOrder = entries.Int("tabOrder", INT_MAX);
            // The group already has its size from Place, which its alTop children need for their
            // width.
            return TabStop{tabOrder, 0, group.Widget(),
                           BuildControls(entries.Array("components"), *group.Widget(), font)};
        }
        if (kind == "TBevel") {
            TBevel& bevel = Adopt(std::make_unique<TBevel>(name, &parent), entries);
            Place(bevel, entries, parent, alignedTop);
            bevel.SetShape(entries.Pick<TBevelShape>("shape",
                                                     {{"bsBox", TBevelShape::bsBox},
                                                      {"bsTopLine", TBevelShape::bsTopLine},
                                                      {"bsBottomLine", TBevelShape::bsBottomLine}},
                                                     TBevelShape::bsBox));
            bevel.SetStyle(entries.Pick<TBevelStyle>(
                "style", {{"bsLowered", TBevelStyle::bsLowered}, {"bsRaised", TBevelStyle::bsRaised}},
                TBevelStyle::bsLowered));
            return std::nullopt;
        }
        if (kind == "TImage") {
            TImage& image = Adopt(std::make_unique<TImage>(name, &parent), entries);
            Place(image, entries, parent, alignedTop);
            const std::string icon = entries.String("icon");
            // An icon the program lacks raises EResNotFound from LoadIcon, not the reader's own
            // error.
            if (!icon.empty()) image.LoadIcon(icon);
            return std::nullopt;
        }
        if (kind == "TMainMenu") {
            TMainMenu& menu = Adopt(std::make_unique<TMainMenu>(name), entries);
            for (const QJsonValue item : entries.Array("items")) menu.Add(BuildMenuItem(item));
            // Kept for the form's "menu" entry. Adopt has already refused a repeated name, so no
            // earlier menu is overwritten.
            menus_[name] = &menu;
            return std::nullopt;
        }
        if (kind == "TTimer") {
            TTimer& timer = Adopt(std::make_unique<TTimer>(name), entries);
            timer.SetOnTimer(Handler<TNotifyEvent>(entries, "onTimer"));
            timer.SetInterval(entries.Int("interval", 1000));
            // Switched last, once the handler and the interval are in place.
            timer.SetEnabled(entries.Bool("enabled", true));
            return std::nullopt;
        }
        entries.Fail("種類 '" + kind + "' は不明です");
    }

    TMenuItem& BuildMenuItem(const QJsonValue& value) {
        const std::string name = ToUtf8(value.toObject().value("name").toString());
        Entries entries(value, name.empty() ? "(名前なし)" : name, layout_);
        entries.Take("name");
        // Menu items go through Adopt like controls, so each needs a field of its own in the form
        // class.
        TMenuItem& item = Adopt(std::make_unique<TMenuItem>(name, entries.String("caption")), entries);
        item.SetOnClick(Handler<TNotifyEvent>(entries, "onClick"));
        // Calls itself for submenus to any depth; an item is adopted before its children.
        for (const QJsonValue child : entries.Array("items")) item.Add(BuildMenuItem(child));
        entries.Finish();
        return item;
    }

    const std::string& layout_;
    FormBindings& bindings_;
    FormParts parts_;
    std::set<std::string> names_;
    // Not owning: Adopt passed the menus on to parts_.components.
    std::map<std::string, TMainMenu*> menus_;
};

}  // namespace

void ReadLayout(const std::string& layoutName, FormBindings& bindings, FormParts parts) {
    QFile file(LayoutResourcePath(layoutName));
    if (!file.open(QIODevice::ReadOnly)) throw EResNotFound(layoutName);
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &error);
    // Qt returns a null document when parsing fails, and error then holds the reason and the byte
    // offset.
    if (document.isNull()) {
        Fail(layoutName, "JSON: " + ToUtf8(error.errorString()) + " (" + std::to_string(error.offset) + " バイト目)");
    }
    // Builder and Entries keep references to layoutName, which is valid until this call returns.
    Builder(layoutName, bindings, parts).BuildForm(Entries(document.object(), layoutName, layoutName));
}

}  // namespace platform
