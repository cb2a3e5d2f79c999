#pragma once
// Where on its line the cursor stands as text goes out, and the teletype way of moving it.

#include <string>
#include <string_view>

namespace console {

class LinePosition {
  public:
    int Column() const { return column_; }
    // Follows the cursor over `text`: "\n", "\r" and "\f" return to column 1, "\b" steps back,
    // "\t" goes to the next tab stop (every 8 columns), "\a" does not move it.
    void Advance(std::string_view text);
    void Reset() { column_ = 1; }
    void Set(int column) { column_ = column < 1 ? 1 : column; }

    // What a teletype writes to get from here to `column`: blanks forward; "\r" and blanks back.
    std::string MoveText(int column) const;

  private:
    int column_ = 1;
};

}  // namespace console
