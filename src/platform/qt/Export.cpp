// Export.cpp: PNG and PDF pictures through Qt, and the save-file chooser.
//
// Both picture forms are encoded in memory and written through
// WriteFileAtomic: an exclusively created temporary file of an unpredictable
// name beside the target, every write checked, then renamed over it, so a
// failed write (a full disk) never leaves a damaged or empty file under the
// target name and a planted link is never followed.
#include "platform/Export.h"

#include <QBuffer>
#include <QByteArray>
#include <QFileDialog>
#include <QFileInfo>
#include <QImage>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <cctype>
#include <filesystem>

#include "platform/Files.h"
#include "platform/Prompts.h"
#include "platform/Windows.h"
#include "platform/qt/QtHost.h"

namespace platform {

namespace {

constexpr int kDotsPerInch = 96;

std::string LowerExtension(const std::string& path) {
  std::string ext = std::filesystem::path(path).extension().string();
  for (char& c : ext) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return ext;
}

bool WritePdf(const QImage& image, QIODevice& device) {
  QPdfWriter writer(&device);
  writer.setResolution(kDotsPerInch);
  writer.setPageMargins(QMarginsF(0, 0, 0, 0));
  QSizeF inches(image.width() / double(kDotsPerInch), image.height() / double(kDotsPerInch));
  writer.setPageSize(QPageSize(inches, QPageSize::Inch, QString(), QPageSize::ExactMatch));
  writer.setCreator("Kestrel");
  QPainter painter;
  if (!painter.begin(&writer)) return false;
  painter.drawImage(QRect(0, 0, image.width(), image.height()), image);
  return painter.end();
}

bool Fail(std::string* error, const std::string& why) {
  if (error) *error = why;
  return false;
}

}  // namespace

namespace {

bool WriteImage(const QImage& image, const std::string& hostPath, std::string* error) {
  std::string ext = LowerExtension(hostPath);
  if (ext != ".png" && ext != ".pdf") return Fail(error, "the file name must end in .png or .pdf");
  if (image.isNull()) return Fail(error, "there is no picture to write");
  QByteArray bytes;
  bool encoded = false;
  {
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    encoded = ext == ".png" ? image.save(&buffer, "PNG") : WritePdf(image, buffer);
  }
  if (!encoded || bytes.isEmpty()) return Fail(error, "cannot write " + hostPath);
  std::string why;
  if (!WriteFileAtomic(hostPath, std::string(bytes.constData(), static_cast<std::size_t>(bytes.size())), &why))
    return Fail(error, why);
  return true;
}

}  // namespace

bool WritePicture(const Bitmap& picture, const std::string& hostPath, std::string* error) {
  InitHost();
  return WriteImage(picture.Empty() ? QImage() : qt::ToQImage(picture), hostPath, error);
}

bool WriteCanvasPicture(Canvas& imageCanvas, const std::string& hostPath, std::string* error) {
  InitHost();
  const QImage* image = qt::ImageCanvasSurface(imageCanvas);
  return WriteImage(image ? *image : QImage(), hostPath, error);
}

std::optional<std::string> ChooseSavePath(const std::string& title, const std::string& pattern) {
  if (const auto& hook = detail::ChooserHook()) return hook({ChooserRequest::Kind::SaveFile, title, pattern});
  InitHost();
  QFileInfo info(QString::fromStdString(ResolveHostPath(pattern)));
  QString chosen = QFileDialog::getSaveFileName(qt::DialogParent(), qt::ToQ(title), info.absolutePath(),
                                                info.fileName() + ";;*");
  if (chosen.isEmpty()) return std::nullopt;
  return chosen.toStdString();
}

}  // namespace platform
