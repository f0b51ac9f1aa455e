// An HTML page read into a tree without a browser, for the tests of the
// screen's report: every tag must close in order.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace testing_support {

struct Element {
    std::string name;
    std::string attributes;
    std::string inner;  // the page between its tags
    std::vector<Element> children;
};

// Reads the page into a tree, failing the test on any tag closed out of
// order or left open. Void elements close themselves; style's content is
// kept as text.
class PageReader {
public:
    explicit PageReader(const std::string& page) : page_(page) {}

    Element Read() {
        Element root;
        const std::string doctype = "<!DOCTYPE html>\n";
        EXPECT_EQ(page_.compare(0, doctype.size(), doctype), 0);
        position_ = doctype.size();
        ReadChildren(root);
        EXPECT_EQ(position_, page_.size()) << "text after the last element";
        return root;
    }

private:
    void ReadChildren(Element& parent) {
        const std::size_t start = position_;
        while (position_ < page_.size()) {
            const std::size_t open = page_.find('<', position_);
            if (open == std::string::npos) {
                position_ = page_.size();
                return;
            }
            const std::size_t close = page_.find('>', open);
            ASSERT_NE(close, std::string::npos);
            const std::string tag = page_.substr(open + 1, close - open - 1);
            position_ = close + 1;
            if (tag.front() == '/') {
                EXPECT_EQ(tag.substr(1), parent.name) << "closed out of order";
                parent.inner = page_.substr(start, open - start);
                return;
            }
            Element child;
            const std::size_t blank = tag.find(' ');
            child.name = tag.substr(0, blank);
            if (blank != std::string::npos) child.attributes = tag.substr(blank + 1);
            if (child.name == "style") {
                const std::size_t end = page_.find("</style>", position_);
                ASSERT_NE(end, std::string::npos);
                child.inner = page_.substr(position_, end - position_);
                position_ = end + 8;
            } else if (child.name != "meta" && child.name != "br") {
                ReadChildren(child);
            }
            parent.children.push_back(std::move(child));
        }
        EXPECT_TRUE(parent.name.empty()) << parent.name << " left open";
    }

    const std::string& page_;
    std::size_t position_ = 0;
};

inline void Collect(const Element& element, const std::string& name, std::vector<const Element*>& found) {
    if (element.name == name) found.push_back(&element);
    for (const Element& child : element.children) Collect(child, name, found);
}

inline std::vector<const Element*> All(const Element& element, const std::string& name) {
    std::vector<const Element*> found;
    Collect(element, name, found);
    return found;
}

// All the character data under an element, in order, without the tags.
inline std::string Text(const Element& element) {
    std::string text;
    bool inTag = false;
    for (const char c : element.inner) {
        if (c == '<') inTag = true;
        else if (c == '>') inTag = false;
        else if (!inTag) text += c;
    }
    return text;
}

// Character data as the page means it: the entities the report writes
// turned back into their characters.
inline std::string Unescaped(const std::string& text) {
    std::string plain;
    for (std::size_t i = 0; i < text.size(); ++i) {
        bool replaced = false;
        for (const auto& [entity, character] : {std::pair<std::string, char>{"&amp;", '&'}, {"&lt;", '<'},
                                                 {"&gt;", '>'}, {"&quot;", '"'}, {"&#39;", '\''}}) {
            if (text.compare(i, entity.size(), entity) != 0) continue;
            plain += character;
            i += entity.size() - 1;
            replaced = true;
            break;
        }
        if (!replaced) plain += text[i];
    }
    return plain;
}

}  // namespace testing_support
