#pragma once

#include <QtGlobal>

namespace kromvi {

// What one help page may load besides itself. A help file can chain thousands of style sheets
// that import each other (Qt's parser follows them as deep as they go), name thousands of
// pictures (each read and decoded while the window waits) or hundreds of large ones; one page gets
// so many resources, so many of them style sheets, and so many bytes in all, a picture counted as
// it is held once decoded, and goes without the rest.
class PageBudget {
  public:
    static constexpr int MaxResources = 256; // pictures and style sheets together
    static constexpr int MaxStyleSheets = 16;
    static constexpr qint64 MaxBytes = 32 * 1024 * 1024;

    // A new page starts with the whole budget.
    void Reset() {
        resources_ = 0;
        styleSheets_ = 0;
        bytes_ = 0;
    }
    bool StyleSheetFits(qint64 bytes) const {
        return styleSheets_ < MaxStyleSheets && ResourceFits(bytes);
    }
    bool ResourceFits(qint64 bytes) const { return resources_ < MaxResources && Fits(bytes); }
    // Bytes more for a resource already counted.
    bool Fits(qint64 bytes) const { return bytes >= 0 && bytes <= MaxBytes - bytes_; }
    void TakeStyleSheet(qint64 bytes) {
        ++styleSheets_;
        TakeResource(bytes);
    }
    void TakeResource(qint64 bytes) {
        ++resources_;
        bytes_ += bytes;
    }
    void Take(qint64 bytes) { bytes_ += bytes; }

  private:
    int resources_ = 0;
    int styleSheets_ = 0;
    qint64 bytes_ = 0;
};

} // namespace kromvi
