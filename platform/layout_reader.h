// Reading a form's layout resource into its components.
#pragma once

// Inside the platform only: builds a form from its layout resource.
//
// A layout is a JSON object embedded as the resource :/layouts/<NAME>. It
// gives the window's settings and, in "components", its components in the
// order they are created (later labels and bevels are drawn over earlier
// ones; controls that can take the focus always lie above them):
//
//   { "caption": "...", "border": "bsSingle" | "bsDialog",
//     "borderIcons": ["biSystemMenu", "biMinimize", "biMaximize"],
//     "left": 343, "top": 182, "clientWidth": 304, "clientHeight": 217,
//     "color": "clBtnFace",
//     "font": { "name": "ＭＳ Ｐゴシック", "height": 12, "color": "clBlack", "style": [] },
//     "menu": "MainMenu1", "onCreate": "FormCreate", "onDestroy": "FormDestroy",
//     "components": [ { "name": "Label1", "kind": "TLabel", ... }, ... ] }
//
// Each component has a "name" and a "kind"; controls have "bounds"
// [left, top, width, height] relative to their parent, optionally "align":
// "alTop", and a "font" whose missing entries come from the parent's font.
//   TLabel     caption, alignment (taLeftJustify, taRightJustify, taCenter),
//              autoSize (default true), wordWrap
//   TEdit      text, autoSelect (default true), tabOrder, onKeyDown, onKeyPress
//   TButton    caption, default, tabOrder, onClick, onKeyDown
//   TGroupBox  caption, tabOrder, components
//   TBevel     shape (bsBox, bsTopLine, bsBottomLine), style (bsLowered, bsRaised)
//   TImage     icon: the name of an icon resource, :/icons/<NAME>
//   TMainMenu  items: [ { name, caption, onClick, items }, ... ]
//   TTimer     interval (default 1000), enabled (default true), onTimer
// Colours are clBlack, clWhite, clRed, clBlue, clGray, clWindow,
// clWindowText, clBtnFace or "$00BBGGRR". Handlers are named as the window
// class lists them. Anything else, and any name or handler the class does
// not list, fails with EReadError naming the layout.

#include <memory>
#include <string>
#include <vector>

#include "platform/events.h"

class QWidget;

namespace platform {

class FormBindings;
class FormWindow;
class TButton;
class TComponent;

// The parts of a form that its layout fills: its window, the components it
// owns, its tab order, its default button and its two handlers.
struct FormParts {
    FormWindow& window;
    std::vector<std::unique_ptr<TComponent>>& components;
    std::vector<QWidget*>& tabOrder;
    TButton*& defaultButton;
    TNotifyEvent& onCreate;
    TNotifyEvent& onDestroy;
};

// Fills `parts` from the layout resource `layoutName`, binding its names
// through `bindings`. Fails with EResNotFound when the program holds no
// such layout.
void ReadLayout(const std::string& layoutName, FormBindings& bindings, FormParts parts);

}  // namespace platform
