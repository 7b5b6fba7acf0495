#include "Platform/PictureSource.h"

#include "Platform/CameraScreen.h"
#include "Platform/Stage.h"
#include "Platform/Storage.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QGraphicsView>
#include <QCameraDevice>
#include <QMediaDevices>
#include <QPointer>
#include <QRegularExpression>
#include <QTimer>

namespace Platform {

namespace {
void later(std::function<void()> f)
{
    QTimer::singleShot(0, QCoreApplication::instance(), std::move(f));
}

// "Images(*.jpg;*.jpeg)" as the desktop dialog writes a filter: "Images (*.jpg *.jpeg)".
QString dialogFilter(const QString &filter)
{
    const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("^(.*?)\\s*\\((.*)\\)$")).match(filter);
    if (!m.hasMatch())
        return filter;
    QStringList patterns = m.captured(2).split(QLatin1Char(';'), Qt::SkipEmptyParts);
    for (QString &p : patterns)
        p = p.trimmed();
    return m.captured(1) + QStringLiteral(" (") + patterns.join(QLatin1Char(' ')) + QLatin1Char(')');
}

// The real sources: Qt's camera where one is listed; the desktop has no photo library, so
// the open-file dialog stands in for it.
class QtPictureSource : public PictureSource {
public:
    bool hasCamera() const override { return !QMediaDevices::videoInputs().isEmpty(); }
    bool hasLibrary() const override { return false; }
    void open(Screen screen, const QString &filter, Callbacks cb) override
    {
        endWaiting();
        if (screen == Screen::Camera) {
            CameraScreen::open([picked = cb.picked](const QImage &img) { if (picked) picked({img, {}}); },
                               cb.cancelled, cb.failed);
            return;
        }
        if (screen == Screen::Library) { // no library on this platform
            later(cb.failed);
            return;
        }
        Stage *stage = Stage::instance();
        auto *dialog = new QFileDialog(stage ? stage->view() : nullptr, QString(), QString(), dialogFilter(filter));
        dialog->setFileMode(QFileDialog::ExistingFile);
        dialog->setAcceptMode(QFileDialog::AcceptOpen);
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        dialog_Open = dialog;
        cb_Dialog = cb;
        QObject::connect(dialog, &QFileDialog::fileSelected, dialog, [this](const QString &file) {
            Callbacks c = std::exchange(cb_Dialog, {});
            const auto bytes = Files::read(file);
            // An unreadable file hands over no bytes; the caller's decode then fails.
            if (c.picked)
                c.picked({QImage(), bytes.value_or(QByteArray())});
        });
        QObject::connect(dialog, &QFileDialog::rejected, dialog, [this] {
            Callbacks c = std::exchange(cb_Dialog, {});
            if (c.cancelled)
                c.cancelled();
        });
        dialog->open();
    }

private:
    void endWaiting()
    {
        CameraScreen::closeAsCancelled();
        if (dialog_Open) {
            Callbacks c = std::exchange(cb_Dialog, {});
            dialog_Open->close();
            if (c.cancelled)
                later(c.cancelled);
        }
    }
    QPointer<QFileDialog> dialog_Open;
    Callbacks cb_Dialog;
};

std::unique_ptr<PictureSource> &slot()
{
    static std::unique_ptr<PictureSource> backend;
    return backend;
}
} // namespace

PictureSource &PictureSource::current()
{
    if (!slot())
        slot() = std::make_unique<QtPictureSource>();
    return *slot();
}

void PictureSource::setForTests(std::unique_ptr<PictureSource> backend) { slot() = std::move(backend); }

TestPictureSource *TestPictureSource::install()
{
    auto backend = std::make_unique<TestPictureSource>();
    TestPictureSource *raw = backend.get();
    setForTests(std::move(backend));
    return raw;
}

void TestPictureSource::open(Screen screen, const QString &filter, Callbacks callbacks)
{
    if (waiting()) {
        Callbacks old = std::exchange(cb_Waiting, {});
        later(old.cancelled);
    }
    arr_Opened.append(screen);
    arr_Filters.append(filter);
    cb_Waiting = std::move(callbacks);
    if (!arr_Queued.isEmpty()) {
        const Answer a = arr_Queued.takeFirst();
        // Answered from the event loop, as a real screen answers.
        Callbacks c = std::exchange(cb_Waiting, {});
        later([a, c] { deliver(c, a); });
    }
}

void TestPictureSource::answer(const Answer &a) { deliver(std::exchange(cb_Waiting, {}), a); }

void TestPictureSource::deliver(const Callbacks &c, const Answer &a)
{
    switch (a.kind) {
    case Answer::Image:
        if (c.picked)
            c.picked({a.image, {}});
        break;
    case Answer::Bytes:
        if (c.picked)
            c.picked({QImage(), a.bytes});
        break;
    case Answer::Cancel:
        if (c.cancelled)
            c.cancelled();
        break;
    case Answer::Fail:
        if (c.failed)
            c.failed();
        break;
    }
}

} // namespace Platform
