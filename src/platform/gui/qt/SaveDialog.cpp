// The save-file dialog as Qt's own, in the windows' language; when it is
// asked, and the hook that answers it in tests, is SaveDialogs'.
#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QStandardPaths>

#include "platform/gui/SaveDialogs.h"
#include "platform/gui/qt/Cores.h"
#include "platform/gui/qt/Gbk.h"

namespace gui {
namespace qt {
namespace {

// Where the next dialog opens: where the last one saved (GUI thread only).
QString lastFolder;

QString StartFolder() {
  if (!lastFolder.isEmpty() && QFileInfo(lastFolder).isDir()) return lastFolder;
  const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  return QFileInfo(documents).isDir() ? documents : QDir::homePath();
}

// Qt's own dialog, in the windows' language. An existing file is replaced
// only when the user says so, asked before the dialog closes.
class SaveFileDialog : public QFileDialog {
 public:
  SaveFileDialog(QWidget* parent, const Text& title) : QFileDialog(parent, ToQString(title)) {
    setAcceptMode(QFileDialog::AcceptSave);
    setFileMode(QFileDialog::AnyFile);
    setOption(QFileDialog::DontConfirmOverwrite);  // asked below, in Chinese
    setNameFilters({ToQString(kCsvFilter), ToQString(kAllFilesFilter)});
    setDefaultSuffix(QString::fromLatin1(kCsvExtension));
    setLabelText(QFileDialog::LookIn, ToQString("保存在(&I)："));
    setLabelText(QFileDialog::FileName, ToQString("文件名(&N)："));
    setLabelText(QFileDialog::FileType, ToQString("保存类型(&T)："));
    setLabelText(QFileDialog::Accept, ToQString("保存(&S)"));
    setLabelText(QFileDialog::Reject, ToQString("取消"));
  }

 protected:
  void accept() override {
    const QStringList files = selectedFiles();
    const QFileInfo chosen(files.value(0));
    if (chosen.isFile() && !ConfirmReplace(chosen.fileName())) return;
    QFileDialog::accept();
  }

 private:
  bool ConfirmReplace(const QString& name) {
    QMessageBox box(QMessageBox::Warning, windowTitle(),
                    name + ToQString(" 已存在。\n要替换它吗？"), QMessageBox::Yes | QMessageBox::No,
                    this);
    box.setDefaultButton(QMessageBox::No);
    box.button(QMessageBox::Yes)->setText(ToQString("是(&Y)"));
    box.button(QMessageBox::No)->setText(ToQString("否(&N)"));
    return box.exec() == QMessageBox::Yes;
  }
};

}  // namespace
}  // namespace qt

// The path as the OS layer's file functions take it on Linux: the file
// system's own bytes (UTF-8), which name the file whatever characters it
// holds; GBK could not hold them all.
std::optional<Text> detail::ShowSaveDialog(const SaveDialogRecord& record,
                                           const WindowCore* owner) {
  qt::SaveFileDialog dialog(owner ? qt::WidgetOf(*owner) : nullptr, record.title);
  dialog.setDirectory(qt::StartFolder());
  dialog.selectFile(qt::ToQString(record.suggestedName));
  dialog.setWindowModality(owner ? Qt::WindowModal : Qt::ApplicationModal);
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  const QString path = dialog.selectedFiles().value(0);
  if (path.isEmpty()) return std::nullopt;
  qt::lastFolder = QFileInfo(path).absolutePath();
  const QByteArray bytes = QFile::encodeName(path);
  return Text(bytes.constData(), static_cast<size_t>(bytes.size()));
}

Text ShownPath(const Text& path) {
  return qt::ToText(
      QFile::decodeName(QByteArray(path.data(), static_cast<qsizetype>(path.size()))));
}

}  // namespace gui
