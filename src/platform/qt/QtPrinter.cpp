// QtPrinter.cpp: the host's printing through Qt Print Support.
//
// A system printer is driven through QPrinter; a PDF file through
// QPdfWriter into memory, written by WriteFileAtomic when the document ends
// (a temporary file beside the target renamed over it), so Cancel, a failed
// start or a full disk never leaves a partial file under the target name.
// PDF pages are 300 dots per inch with margins of 10 mm.
#include "platform/Printer.h"

#include <QBuffer>
#include <QByteArray>
#include <QFontDialog>
#include <QFontInfo>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <cctype>
#include <sstream>

#include "platform/Files.h"
#include "platform/Prompts.h"
#include "platform/Windows.h"
#include "platform/qt/QtCanvas.h"
#include "platform/qt/QtHost.h"

namespace platform {

namespace {

// Chooses a printer or PDF target and a font, reports the printable area, and runs a print
// document on the chosen device. A PrinterDevice names its target by pdfPath or printerName, and a
// filled pdfPath decides for PDF throughout. StartDocument hands out a document only after its
// painter has begun; the caller then draws on Page(), calls NewPage between pages and finishes
// with End. Dropping the document without End cancels it. Scripted answers from a hook replace the
// choosers' dialogs.
constexpr int kPdfDotsPerInch = 300;
constexpr double kMarginMm = 10;
constexpr double kPointsPerInch = 72;

// The flag is separate from the value because an override may itself be empty, meaning that there
// is no default printer.
bool defaultOverridden = false;
std::optional<PrinterDevice> defaultOverride;

// The case of the ending does not matter: "Report.PDF" counts as a PDF path. Text under four
// characters is refused first, since the substr start would wrap below zero.
bool IsPdfPath(const std::string& text) {
  if (text.size() < 4) return false;
  std::string tail = text.substr(text.size() - 4);
  // The cast to unsigned char is needed because tolower is undefined for negative values, which
  // 8-bit letters can have.
  for (char& c : tail) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return tail == ".pdf";
}

PrinterDevice DeviceFromAnswer(const std::string& answer) {
  PrinterDevice device;
  if (IsPdfPath(answer)) device.pdfPath = answer;
  else device.printerName = answer;
  return device;
}

QPageSize PaperOf(const PrinterDevice& device) {
  // The fuzzy match lets a size slightly off a standard one, as after rounding to millimetres,
  // still be taken as that standard paper.
  return QPageSize(QSizeF(device.pageWidthMm, device.pageHeightMm), QPageSize::Millimeter, QString(),
                   QPageSize::FuzzyMatch);
}

int DeviceDpi(const PrinterDevice& device) {
  if (!device.pdfPath.empty()) return kPdfDotsPerInch;
  QPrinter printer(QPrinter::HighResolution);
  printer.setPrinterName(qt::ToQ(device.printerName));
  return printer.resolution();
}

// "face|style|height" of a scripted font answer.
std::optional<PrinterFontChoice> FontFromAnswer(const std::string& answer) {
  // "Courier|Bold Italic|40" gives the face Courier, weight 700, italic on and height 40. The
  // style may be empty, which gives weight 400 and no italic.
  std::stringstream parts(answer);
  std::string face, style, height;
  std::getline(parts, face, '|');
  std::getline(parts, style, '|');
  std::getline(parts, height, '|');
  // stoi throws on text without a number, so an empty height or one with anything but digits is
  // turned away here.
  if (face.empty() || height.empty() || height.find_first_not_of("0123456789") != std::string::npos)
    return std::nullopt;
  PrinterFontChoice choice;
  choice.font.face = face;
  choice.font.height = std::stoi(height);
  choice.font.weight = style.find("Bold") != std::string::npos ? 700 : 400;
  choice.font.italic = style.find("Italic") != std::string::npos;
  choice.styleName = style;
  return choice;
}

// One document: the painter stays open on the device from start to end.
class QtPrintDocument : public PrintDocument {
 public:
  QtPrintDocument(const PrinterDevice& device, const std::string& name) : device_(device) {
    if (device.pdfPath.empty()) {
      printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
      printer_->setPrinterName(qt::ToQ(device.printerName));
      printer_->setDocName(qt::ToQ(name));
      printer_->setPageSize(PaperOf(device));
      paintDevice_ = printer_.get();
    } else {
      // The PDF grows in bytes_, and nothing reaches the disk before End.
      buffer_.setBuffer(&bytes_);
      buffer_.open(QIODevice::WriteOnly);
      pdf_ = std::make_unique<QPdfWriter>(&buffer_);
      pdf_->setResolution(kPdfDotsPerInch);
      pdf_->setPageSize(PaperOf(device));
      // PrintableExtent subtracts the same margins, so the two must change together.
      pdf_->setPageMargins(QMarginsF(kMarginMm, kMarginMm, kMarginMm, kMarginMm), QPageLayout::Millimeter);
      pdf_->setTitle(qt::ToQ(name));
      pdf_->setCreator("Kestrel");
      paintDevice_ = pdf_.get();
    }
  }

  ~QtPrintDocument() override {
    // Nothing is left to cancel after End, or when Begin failed and the painter never became
    // active.
    if (ended_ || !painter_.isActive()) return;
    // The abort comes before the painter ends, because ending it would finish the job and send it
    // to the printer. For a PDF, the bytes in memory are simply dropped.
    if (printer_) printer_->abort();
    painter_.end();
  }

  // Must succeed before Page() is used, since the canvas exists only from here on.
  bool Begin() {
    if (!painter_.begin(paintDevice_)) return false;
    extent_ = {paintDevice_->width(), paintDevice_->height()};
    canvas_ = std::make_unique<qt::QtCanvas>(&painter_, extent_.width, extent_.height);
    return true;
  }

  PageExtent Printable() const override { return extent_; }
  Canvas& Page() override { return *canvas_; }
  int PageCount() const override { return pages_; }

  bool NewPage() override {
    bool ok = printer_ ? printer_->newPage() : pdf_->newPage();
    if (ok) ++pages_;
    return ok;
  }

  // Returns 1 on success and 0 on failure, with the reason in error if the caller passed one.
  int End(std::string* error) override {
    // Set before anything can fail, so the destructor does not abort a document that End has
    // already handled.
    ended_ = true;
    // Ending the painter writes the closing parts of the PDF, so the bytes are complete only after
    // this step.
    if (!painter_.end()) return Fail(error, "the printer did not take the document");
    if (!pdf_) return 1;
    buffer_.close();
    std::string why;
    if (!WriteFileAtomic(device_.pdfPath, std::string(bytes_.constData(), std::size_t(bytes_.size())), &why))
      return Fail(error, why);
    return 1;
  }

 private:
  static int Fail(std::string* error, const std::string& why) {
    if (error) *error = why;
    return 0;
  }

  // Members are destroyed in reverse order, so the canvas goes before the painter, and the painter
  // before the writer, buffer and printer it draws on. Keep this order.
  PrinterDevice device_;
  std::unique_ptr<QPrinter> printer_;
  QByteArray bytes_;
  QBuffer buffer_;
  std::unique_ptr<QPdfWriter> pdf_;
  QPaintDevice* paintDevice_ = nullptr;
  QPainter painter_;
  std::unique_ptr<qt::QtCanvas> canvas_;
  PageExtent extent_;
  // Starts at 1 because the first page is open as soon as the painter begins; NewPage counts only
  // pages that the device accepted.
  int pages_ = 1;
  bool ended_ = false;
};

}  // namespace

std::optional<PrinterDevice> ChoosePrinter(const PrintDialogOptions& options) {
  if (const auto& hook = detail::ChooserHook()) {
    std::optional<std::string> answer = hook({ChooserRequest::Kind::Print, "Print", ""});
    // No answer and an empty answer both mean that the user cancelled.
    if (!answer || answer->empty()) return std::nullopt;
    return DeviceFromAnswer(*answer);
  }
  InitHost();
  QPrinter printer(QPrinter::HighResolution);
  printer.setCollateCopies(options.collate);
  QPrintDialog dialog(&printer, qt::DialogParent());
  dialog.setOption(QAbstractPrintDialog::PrintToFile, options.allowFile);
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  PrinterDevice device;
  if (printer.outputFormat() == QPrinter::PdfFormat) device.pdfPath = printer.outputFileName().toStdString();
  else device.printerName = qt::FromQ(printer.printerName());
  const QSizeF paper = printer.pageLayout().pageSize().size(QPageSize::Millimeter);
  device.pageWidthMm = paper.width();
  device.pageHeightMm = paper.height();
  if (device.printerName.empty() && device.pdfPath.empty()) return std::nullopt;
  return device;
}

std::optional<PrinterDevice> DefaultPrinter() {
  if (defaultOverridden) return defaultOverride;
  InitHost();
  QPrinterInfo info = QPrinterInfo::defaultPrinter();
  if (info.isNull()) return std::nullopt;
  PrinterDevice device;
  device.printerName = qt::FromQ(info.printerName());
  return device;
}

void SetDefaultPrinterOverride(std::optional<PrinterDevice> device) {
  defaultOverridden = true;
  defaultOverride = std::move(device);
}

void ClearDefaultPrinterOverride() {
  defaultOverridden = false;
  defaultOverride.reset();
}

// Sizes from the font dialog are in points and are turned into dots of the given device; a
// scripted height is taken as it is.
std::optional<PrinterFontChoice> ChoosePrinterFont(const PrinterDevice& device) {
  if (const auto& hook = detail::ChooserHook()) {
    std::optional<std::string> answer = hook({ChooserRequest::Kind::Font, "Font", ""});
    if (!answer) return std::nullopt;
    return FontFromAnswer(*answer);
  }
  InitHost();
  bool ok = false;
  QFont chosen = QFontDialog::getFont(&ok, QFont("DejaVu Sans Mono", 10), qt::DialogParent());
  if (!ok) return std::nullopt;
  PrinterFontChoice choice;
  choice.font.face = qt::FromQ(chosen.family());
  // 10 points on a 300 dpi PDF give 10 * 300 / 72 = 41.67, cut to 41.
  choice.font.height = static_cast<int>(chosen.pointSizeF() * DeviceDpi(device) / kPointsPerInch);
  choice.font.weight = chosen.weight() >= QFont::DemiBold ? 700 : 400;
  choice.font.italic = chosen.italic();
  choice.font.underline = chosen.underline();
  choice.font.strikeOut = chosen.strikeOut();
  choice.font.fixedPitch = QFontInfo(chosen).fixedPitch();
  // Qt may report no style name; "Regular" is put in its place.
  choice.styleName = qt::FromQ(chosen.styleName().isEmpty() ? QString("Regular") : chosen.styleName());
  return choice;
}

PageExtent PrintableExtent(const PrinterDevice& device) {
  InitHost();
  if (!device.pdfPath.empty()) {
    const double dotsPerMm = kPdfDotsPerInch / 25.4;
    // For 210 x 297 mm paper, 190 x 277 mm remain inside the margins, which at 300 dpi gives 2244
    // x 3271 dots, fractions cut off.
    return {static_cast<int>((device.pageWidthMm - 2 * kMarginMm) * dotsPerMm),
            static_cast<int>((device.pageHeightMm - 2 * kMarginMm) * dotsPerMm)};
  }
  QPrinter printer(QPrinter::HighResolution);
  printer.setPrinterName(qt::ToQ(device.printerName));
  printer.setPageSize(PaperOf(device));
  // For a printer, Qt knows the margins of the device, so its own size for the paper is used.
  return {printer.width(), printer.height()};
}

std::unique_ptr<PrintDocument> StartDocument(const PrinterDevice& device, const std::string& name,
                                             std::string* error) {
  InitHost();
  if (device.printerName.empty() && device.pdfPath.empty()) {
    if (error) *error = "no printer was chosen";
    return nullptr;
  }
  auto document = std::make_unique<QtPrintDocument>(device, name);
  // On failure the document is destroyed on return; its painter is not active, so the destructor
  // has nothing to abort.
  if (!document->Begin()) {
    if (error) *error = "the printer could not start the document";
    return nullptr;
  }
  return document;
}

}  // namespace platform
