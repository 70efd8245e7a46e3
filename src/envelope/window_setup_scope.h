// What a window's set-up reads of its building rather than of the window: the building's role,
// whether a zone belongs to a current comparison building, and the weather table of the glass
// corrections. While a WindowSetUpScope lives (one pass of a building's set-up, in which
// nothing writes these) they are read for the first window that needs each one and kept for the
// others; outside one each window reads them afresh.
#pragma once

namespace envelope {

class WindowSetUpScope {
 public:
  WindowSetUpScope();
  ~WindowSetUpScope();
  WindowSetUpScope(const WindowSetUpScope&) = delete;
  WindowSetUpScope& operator=(const WindowSetUpScope&) = delete;
};

}  // namespace envelope
