#include "html_format.h"

#include <gtest/gtest.h>
#include <string>

using namespace lab5;

namespace {

// The header's offset of a field, read as a reader of the clipboard reads it.
std::size_t Field(const std::string& data, const std::string& name)
{
    const std::size_t at = data.find(name + ":");
    EXPECT_NE(at, std::string::npos) << name;
    return std::stoul(data.substr(at + name.size() + 1, 10));
}

TEST(HtmlFormatTest, OffsetsPointAtTheDocumentAndTheFragment)
{
    // Cyrillic text: the offsets count bytes of UTF-8, not characters.
    const std::string document = "<html><head><meta charset=\"utf-8\"></head><body><table><tr><td>ТОЛЩИНА</td>"
                                 "<td>37,04</td></tr></table></body></html>";
    const std::string data = InHtmlFormat(document);
    ASSERT_EQ(data.rfind("Version:0.9\r\n", 0), 0u);
    const std::size_t startHtml = Field(data, "StartHTML"), endHtml = Field(data, "EndHTML");
    const std::size_t startFragment = Field(data, "StartFragment"), endFragment = Field(data, "EndFragment");
    EXPECT_EQ(data.substr(startHtml, 6), "<html>");
    EXPECT_EQ(endHtml, data.size());
    EXPECT_EQ(data.substr(startFragment, endFragment - startFragment),
              "<table><tr><td>ТОЛЩИНА</td><td>37,04</td></tr></table>");
    EXPECT_EQ(data.substr(startFragment - 20, 20), "<!--StartFragment-->");
    EXPECT_EQ(data.substr(endFragment, 18), "<!--EndFragment-->");
}

}  // namespace
