#include "ui/version.h"

namespace ui {

TForm2* Form2 = nullptr;

}  // namespace ui
