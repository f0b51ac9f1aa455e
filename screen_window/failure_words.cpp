// Japanese words for files that fail, by the system's reason.
#include "screen_window/failure_words.h"

#include <cerrno>
#include <cstring>

#include "screen/visible_text.h"

namespace screen_window {
namespace {

std::string Sentence(const std::string& path, const char* verb, int error) {
    return "「" + screen::VisibleText(path) + "」" + verb + "（" + SystemReasonText(error) + "）";
}

}  // namespace

std::string SystemReasonText(int error) {
    switch (error) {
        case ENOENT: return "そのようなファイルやフォルダはありません";
        case EACCES:
        case EPERM: return "権限がありません";
        case EISDIR: return "フォルダです";
        case ENOTDIR: return "途中の名前がフォルダではありません";
        case ENOSPC: return "ディスクに空きがありません";
        case EDQUOT: return "ディスクの割り当てを超えました";
        case EROFS: return "読み取り専用の場所です";
        case EIO: return "入出力エラーです";
        case ENAMETOOLONG: return "名前が長すぎます";
        case ELOOP: return "リンクが循環しています";
        case EMFILE:
        case ENFILE: return "開いているファイルが多すぎます";
        case ENOMEM: return "メモリが足りません";
        default: return std::strerror(error);
    }
}

std::string CannotOpenText(const std::string& path, int error) { return Sentence(path, "を開けません", error); }

std::string CannotReadText(const std::string& path, int error) { return Sentence(path, "を読めません", error); }

std::string CannotWriteText(const std::string& path, int error) { return Sentence(path, "に書き込めません", error); }

}  // namespace screen_window
