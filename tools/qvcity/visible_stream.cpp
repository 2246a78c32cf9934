/*
 * Gathers output in line_ one character at a time, as no put area is set, and converts it whole at
 * each newline.
 */
#include "visible_stream.h"

#include "platform/visible_text.h"

namespace qv::city {

VisibleLineBuffer::~VisibleLineBuffer() {
  if (!line_.empty()) WriteLine(false);
  target_.flush();
}

VisibleLineBuffer::int_type VisibleLineBuffer::overflow(int_type c) {
  if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
  if (traits_type::to_char_type(c) == '\n') {
    WriteLine(true);
  } else {
    line_ += traits_type::to_char_type(c);
  }
  return c;
}

// Text still in line_ stays there until its newline or the destructor.
int VisibleLineBuffer::sync() {
  target_.flush();
  return 0;
}

void VisibleLineBuffer::WriteLine(bool newline) {
  target_ << VisibleText(line_);
  if (newline) target_ << '\n';
  line_.clear();
}

}  // namespace qv::city
