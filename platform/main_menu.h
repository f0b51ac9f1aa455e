// TMainMenu and TMenuItem: a form's menu bar and its commands.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/events.h"
#include "platform/object.h"

class QAction;
class QMenu;
class QMenuBar;
class QWidget;

namespace platform {

// A command of a menu, or a menu of its own when it holds items. "&" marks
// the underlined access letter of its caption.
class TMenuItem : public TComponent {
public:
    TMenuItem(std::string name, const std::string& caption);
    ~TMenuItem() override;

    std::string Caption() const;
    void SetOnClick(TNotifyEvent handler) { onClick_ = std::move(handler); }
    void Add(TMenuItem& item) { items_.push_back(&item); }
    const std::vector<TMenuItem*>& Items() const { return items_; }

    // Chooses the command as the user would.
    void Click();

    // For the platform and for tests that drive the real menu.
    QAction* Action() const { return action_.get(); }

private:
    std::unique_ptr<QAction> action_;
    std::vector<TMenuItem*> items_;
    TNotifyEvent onClick_;
};

// The menu bar of a window.
class TMainMenu : public TComponent {
public:
    explicit TMainMenu(std::string name) : TComponent(std::move(name)) {}

    void Add(TMenuItem& item) { items_.push_back(&item); }
    const std::vector<TMenuItem*>& Items() const { return items_; }

    // Builds the window's menu bar from the items.
    QMenuBar* NewMenuBar(QWidget* window) const;

private:
    std::vector<TMenuItem*> items_;
};

}  // namespace platform
