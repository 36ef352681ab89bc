#pragma once
// Windows' clipboard format "HTML Format" (CF_HTML): an HTML document in
// UTF-8 after a header of byte offsets that tell where the document and the
// fragment that was copied begin and end. Plain text, so that it is built and
// tested on every system; only the Windows edition puts it on a clipboard.
#include <string>
#include <string_view>

namespace lab5 {

// The document with its header, the fragment being the body's content,
// marked with <!--StartFragment--> and <!--EndFragment-->. The document must
// have a <body> and a </body>.
std::string InHtmlFormat(std::string_view document);

}  // namespace lab5
