// SPDX-License-Identifier: MIT
#include "book/pdf_update.h"

#include <QString>
#include <algorithm>
#include <charconv>
#include <cstdio>
#include <map>

#include "base/decimal_text.h"
#include "base/exception.h"

namespace {

// How much is read at a time while looking for the end of an object or the file's last
// cross-reference.
constexpr size_t kChunk = 4096;

// Every failure to read the file's structure ends here, as an Exception.
[[noreturn]] void Unexpected(const std::string& what) {
  throw Exception("the PDF writer's file has " + what);
}

// Finds key from `from` on and skips spaces and line ends. It then reads a decimal number and
// throws when the key or the digits are missing. The key matches as a substring, so the first
// occurrence wins.
uint64_t NumberAfter(const std::string& text, const std::string& key, size_t from = 0) {
  const size_t at = text.find(key, from);
  if (at == std::string::npos) Unexpected("no " + key);
  size_t begin = at + key.size();
  while (begin < text.size() && (text[begin] == ' ' || text[begin] == '\n' || text[begin] == '\r'))
    ++begin;
  uint64_t value = 0;
  const auto [end, ec] = std::from_chars(text.data() + begin, text.data() + text.size(), value);
  if (ec != std::errc() || end == text.data() + begin) Unexpected("no number after " + key);
  return value;
}

// A number in a page box as PDF reads it, to the thousandth of a point.
std::string Points(double value) { return FixedDecimalText(value, 3); }

// A text string: UTF-16BE with its byte order mark, in hexadecimal.
std::string TextString(const std::string& utf8) {
  // Each UTF-16 code unit becomes four hex digits, so a character outside the BMP gives two units.
  // For example, "A" gives <FEFF0041>.
  std::string hex = "<FEFF";
  char digits[8];
  for (const QChar unit : QString::fromStdString(utf8)) {
    std::snprintf(digits, sizeof digits, "%04X", static_cast<unsigned>(unit.unicode()));
    hex += digits;
  }
  return hex + ">";
}

// Every reference uses generation 0.
std::string Reference(uint64_t object) { return std::to_string(object) + " 0 R"; }

class FinishedFile {
 public:
  // Reads the file's one classic cross-reference section, which must start at object 0, together
  // with its trailer's /Size, /Root and /Info.
  FinishedFile(const PdfReader& read, uint64_t size) : read_(read) {
    // The last "startxref" in the final kChunk bytes gives the offset of the table.
    const uint64_t tailAt = size > kChunk ? size - kChunk : 0;
    const std::string tail = read(tailAt, kChunk);
    const size_t mark = tail.rfind("startxref");
    if (mark == std::string::npos) Unexpected("no startxref");
    xref_ = NumberAfter(tail, "startxref", mark);
    if (xref_ >= size) Unexpected("its cross-reference beyond its end");
    const std::string table = read(xref_, static_cast<size_t>(size - xref_));
    if (table.compare(0, 4, "xref") != 0) Unexpected("no cross-reference table where it says");
    const uint64_t first = NumberAfter(table, "xref");
    // header is the offset just past the second line ("xref" and then "0 N"), where the entries
    // begin.
    const size_t header = table.find('\n', table.find('\n') + 1) + 1;
    const uint64_t count = NumberAfter(table, " ", table.find('\n'));
    // Each entry is 20 bytes, so N entries need header + 20·N bytes.
    if (first != 0 || header + count * 20 > table.size()) Unexpected("a cross-reference it lacks");
    for (uint64_t i = 0; i < count; ++i) {
      // The first 10 digits of an entry are the object's byte offset.
      offsets_.push_back(std::stoull(table.substr(header + i * 20, 10)));
    }
    const size_t trailer = table.find("trailer", header + count * 20);
    if (trailer == std::string::npos) Unexpected("no trailer");
    size_ = NumberAfter(table, "/Size", trailer);
    root_ = NumberAfter(table, "/Root", trailer);
    info_ = NumberAfter(table, "/Info", trailer);
  }

  // Object n's dictionary, from "<<" to its last ">>".
  std::string Dictionary(uint64_t n) const {
    if (n >= offsets_.size()) Unexpected("a reference to a missing object");
    std::string text;
    size_t end = std::string::npos;
    // Keeps reading kChunk bytes at a time until "endobj" appears, and throws at the end of the
    // file.
    while ((end = text.find("endobj")) == std::string::npos) {
      const std::string more = read_(offsets_[n] + text.size(), kChunk);
      if (more.empty()) Unexpected("an object without its end");
      text += more;
    }
    const size_t open = text.find("<<");
    // The last ">>" before endobj takes in any nested dictionaries.
    const size_t close = text.rfind(">>", end);
    if (open == std::string::npos || close == std::string::npos || close < open)
      Unexpected("an object that is not a dictionary");
    return text.substr(open, close + 2 - open);
  }

  // The page objects in order.
  std::vector<uint64_t> Pages() const {
    // The catalog's /Pages object, and then its /Kids array.
    const std::string pages = Dictionary(NumberAfter(Dictionary(root_), "/Pages"));
    const size_t open = pages.find('[', pages.find("/Kids"));
    const size_t close = pages.find(']', open);
    if (open == std::string::npos || close == std::string::npos) Unexpected("no page list");
    std::vector<uint64_t> kids;
    const char* p = pages.data() + open + 1;
    const char* end = pages.data() + close;
    // Reads each "n 0 R" as object n and jumps to the R. Any other character is skipped one at a
    // time.
    while (p < end) {
      uint64_t n = 0;
      const auto [next, ec] = std::from_chars(p, end, n);
      if (ec == std::errc()) {
        kids.push_back(n);
        p = std::find(next, end, 'R');  // past the generation and the R
      }
      ++p;
    }
    return kids;
  }

  uint64_t Xref() const { return xref_; }
  uint64_t Size() const { return size_; }
  uint64_t Root() const { return root_; }
  uint64_t Info() const { return info_; }

 private:
  const PdfReader& read_;
  std::vector<uint64_t> offsets_;
  uint64_t xref_ = 0;
  uint64_t size_ = 0;
  uint64_t root_ = 0;
  uint64_t info_ = 0;
};

// A dictionary with entries added before its end.
std::string With(const std::string& dictionary, const std::string& entries) {
  // Drops the closing ">>", appends the entries and closes the dictionary again.
  return dictionary.substr(0, dictionary.size() - 2) + entries + ">>";
}

// The page's box moved to keep Qt's top left corner: Qt draws from the top of its whole-point box.
std::string ExactBox(const std::string& page, double width, double height) {
  // Keeps the box's top (values[3]) and sets [0, top − height, width, top]. For example, [0 0 596
  // 842] at 595.276 × 841.89 becomes [0 0.110 595.276 842].
  const size_t box = page.find("/MediaBox");
  const size_t open = page.find('[', box);
  const size_t close = page.find(']', open);
  if (box == std::string::npos || open == std::string::npos || close == std::string::npos)
    Unexpected("a page without its box");
  double values[4] = {};
  const char* p = page.data() + open + 1;
  for (double& value : values) {
    while (*p == ' ') ++p;
    const auto [next, ec] = std::from_chars(p, page.data() + close, value);
    if (ec != std::errc()) Unexpected("a page box it cannot read");
    p = next;
  }
  const double top = values[3];
  return page.substr(0, box) + "/MediaBox [0 " + Points(top - height) + " " + Points(width) + " " +
         Points(top) + "]" + page.substr(close + 1);
}

}  // namespace

std::string PdfUpdate(const PdfReader& read, uint64_t fileSize, const PdfAdditions& additions) {
  const FinishedFile file(read, fileSize);
  const std::vector<uint64_t> pages = file.Pages();
  // Ordered by number, so the runs of consecutive numbers in the table can be found below.
  std::map<uint64_t, std::string> objects;  // the new version of each object, by number
  for (const uint64_t page : pages) {
    // Every page is rewritten with its exact box.
    objects[page] = ExactBox(file.Dictionary(page), additions.width, additions.height);
  }
  // /Author is added only for a non-empty author.
  if (!additions.author.empty()) {
    objects[file.Info()] =
        With(file.Dictionary(file.Info()), "/Author " + TextString(additions.author) + "\n");
  }
  uint64_t size = file.Size();
  if (!additions.outline.empty()) {
    // New objects are numbered from the old /Size. With /Size 20 and 3 entries, the root is 20,
    // the items are 21–23, and the new size is 24.
    const uint64_t root = size++;
    const uint64_t first = size;
    const uint64_t last = first + additions.outline.size() - 1;
    size += additions.outline.size();
    objects[root] = "<<\n/Type /Outlines\n/First " + Reference(first) + "\n/Last " +
                    Reference(last) + "\n/Count " + std::to_string(additions.outline.size()) +
                    "\n>>";
    for (uint64_t n = first; n <= last; ++n) {
      const OutlineEntry& entry = additions.outline[n - first];
      // A page out of range is clamped to the first or last page.
      const size_t page = static_cast<size_t>(std::clamp<int>(entry.page, 1, int(pages.size())));
      std::string item = "<<\n/Title " + TextString(entry.title) + "\n/Parent " + Reference(root) +
                         "\n/Dest [" + Reference(pages[page - 1]) + " /Fit]\n";
      // Items are linked in order through /Prev and /Next under one parent.
      if (n > first) item += "/Prev " + Reference(n - 1) + "\n";
      if (n < last) item += "/Next " + Reference(n + 1) + "\n";
      objects[n] = item + ">>";
    }
    // The catalog points to the outline and opens the viewer on it.
    objects[file.Root()] = With(file.Dictionary(file.Root()),
                                "/Outlines " + Reference(root) + "\n/PageMode /UseOutlines\n");
  }

  // The leading newline puts the first "obj" on a line of its own after the old %%EOF.
  std::string update = "\n";
  std::map<uint64_t, uint64_t> offsets;
  for (const auto& [n, dictionary] : objects) {
    // Offsets are absolute: the file's old size plus the position within this update.
    offsets[n] = fileSize + update.size();
    update += std::to_string(n) + " 0 obj\n" + dictionary + "\nendobj\n";
  }
  const uint64_t xref = fileSize + update.size();
  update += "xref\n";
  // Consecutive numbers share a subsection. For example, objects 3, 4, 5 and 9 give "3 3" and "9
  // 1".
  for (auto run = offsets.begin(); run != offsets.end();) {
    auto end = run;
    while (std::next(end) != offsets.end() && std::next(end)->first == end->first + 1) ++end;
    update += std::to_string(run->first) + " " + std::to_string(end->first - run->first + 1) + "\n";
    for (auto entry = run; entry != std::next(end); ++entry) {
      char line[24];
      // Ten digits, a space, "00000", a space, "n", a space and a newline make the 20-byte entry.
      std::snprintf(line, sizeof line, "%010llu 00000 n \n",
                    static_cast<unsigned long long>(entry->second));
      update += line;
    }
    run = std::next(end);
  }
  // /Prev links to the old table, so readers chain the update onto the original; /Size counts the
  // new objects too.
  update += "trailer\n<<\n/Size " + std::to_string(size) + "\n/Root " + Reference(file.Root()) +
            "\n/Info " + Reference(file.Info()) + "\n/Prev " + std::to_string(file.Xref()) +
            "\n>>\nstartxref\n" + std::to_string(xref) + "\n%%EOF\n";
  return update;
}
