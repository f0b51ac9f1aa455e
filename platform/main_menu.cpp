// TMainMenu and TMenuItem: a form's menu bar and its commands.
#include "platform/main_menu.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include "platform/dispatch_guard.h"
#include "platform/qt_conversions.h"

namespace platform {
namespace {

// A menu bar or a menu: a command goes in as it is, an item with items of
// its own as a submenu under its caption.
template <typename Menu>
void AddItem(Menu& menu, const TMenuItem& item) {
    if (item.Items().empty()) {
        menu.addAction(item.Action());
        return;
    }
    QMenu* submenu = menu.addMenu(item.Action()->text());
    for (const TMenuItem* child : item.Items()) AddItem(*submenu, *child);
}

}  // namespace

TMenuItem::TMenuItem(std::string name, const std::string& caption)
    : TComponent(std::move(name)), action_(std::make_unique<QAction>(ToQString(caption))) {
    QObject::connect(action_.get(), &QAction::triggered, [this] {
        if (onClick_) RunGuarded([this] { onClick_(this); });
    });
}

TMenuItem::~TMenuItem() = default;

std::string TMenuItem::Caption() const { return ToUtf8(action_->text()); }

void TMenuItem::Click() { action_->trigger(); }

QMenuBar* TMainMenu::NewMenuBar(QWidget* window) const {
    auto* bar = new QMenuBar(window);
    // The bar belongs to the window, not to a desktop-wide menu.
    bar->setNativeMenuBar(false);
    for (const TMenuItem* item : items_) AddItem(*bar, *item);
    return bar;
}

}  // namespace platform
