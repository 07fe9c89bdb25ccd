/*
 * Puts up and takes down a single borderless wait window with an animated picture. ShowWaitMessage
 * creates or shows it when the text has visible characters and destroys it when the text is blank;
 * the text is used for nothing else. g_waitForm holds the window between calls.
 */
#include "kv/framework/WaitFormUnit.h"

#include <QFileInfo>
#include <QLabel>
#include <QMovie>
#include <QPalette>
#include <QPointer>

#include "kv/rtl/Application.h"
#include "kv/rtl/Controls.h"
#include "kv/rtlcore/ProgramDir.h"

namespace {

constexpr int WaitWidth = 289;
constexpr int WaitHeight = 42;
constexpr QRgb Cream = 0xFFFBF0;

// Turns null by itself if the form is deleted elsewhere, so the next message builds a new one.
QPointer<TWaitForm> g_waitForm;

} // namespace

TWaitForm::TWaitForm()
{
    setObjectName(QStringLiteral("WaitForm"));
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    setFormStyle(kv::FormStyle::StayOnTop);
    setFixedSize(WaitWidth, WaitHeight);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(Cream));
    setPalette(pal);

    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(0, 0, WaitWidth, WaitHeight);
    Image1->setScaledContents(true);
    const QString picture = kv::programFile(u"Image\\Wait.gif");
    if (QFileInfo::exists(picture)) {
        // The label does not own a movie set on it, so the movie is made its child to be freed
        // with it. Without the file the window stays a plain coloured panel.
        auto* movie = new QMovie(picture, QByteArray(), Image1);
        movie->setScaledSize(QSize(WaitWidth, WaitHeight));
        Image1->setMovie(movie);
        movie->start();
    }
    kv::centreOnScreen(*this);
}

TWaitForm::~TWaitForm() = default;

void ShowWaitMessage(const QString& text)
{
    kv::Application* app = kv::Application::instance();
    if (!text.trimmed().isEmpty()) {
        if (!g_waitForm) {
            if (app)
                app->processMessages();
            g_waitForm = new TWaitForm;
            if (app)
                app->addComponent(g_waitForm);
        }
        g_waitForm->show();
        // Painted now, before the caller's long call starts; then what else is pending.
        g_waitForm->repaint();
        if (app)
            app->processMessages();
        return;
    }
    if (g_waitForm) {
        TWaitForm* form = g_waitForm;
        // Cleared first, so currentWaitForm already gives null while the form is unregistered and
        // deleted.
        g_waitForm = nullptr;
        if (app)
            app->removeComponent(form);
        delete form;
    }
}

TWaitForm* currentWaitForm() { return g_waitForm; }
