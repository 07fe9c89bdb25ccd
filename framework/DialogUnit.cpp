/*
 * Shows a short message in a small stay-on-top window whose size follows the text. One shared
 * dialog serves the calls: ShowDialog sets the label, has FormPaint measure it, then shows the
 * window modally.
 */
#include "kv/framework/DialogUnit.h"

#include <QLabel>
#include <QPushButton>

#include "kv/rtlcore/Encoding.h"

#include "ModuleInstance_p.h"

namespace {

constexpr int PixelsPerByte = 7;
constexpr int FormHeight = 120;
constexpr int ButtonWidth = 75;
constexpr int ButtonHeight = 25;

QPointer<TDialog> g_dialog;

} // namespace

TDialog::TDialog()
{
    setObjectName(QStringLiteral("Dialog"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowStaysOnTopHint);
    setFormStyle(kv::FormStyle::StayOnTop);
    setCaption(QStringLiteral("Information"));
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(212, 212, 212));
    setPalette(pal);

    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    QFont font = Label1->font();
    font.setPixelSize(15);
    Label1->setFont(font);
    Label1->setGeometry(40, 24, 0, 24);

    RzBitBtn1 = new QPushButton(QStringLiteral("OK"), this);
    RzBitBtn1->setObjectName(QStringLiteral("RzBitBtn1"));
    RzBitBtn1->setAutoDefault(false);
    RzBitBtn1->setGeometry(0, 72, ButtonWidth, ButtonHeight);
    setButtonModalResult(RzBitBtn1, kv::mrOk);

    Button2 = new QPushButton(QStringLiteral("OK"), this);
    Button2->setObjectName(QStringLiteral("Button2"));
    Button2->setAutoDefault(false);
    // Placed from x = -80 to -5, left of the visible area. It is given no modal result here.
    Button2->setGeometry(-80, 72, ButtonWidth, ButtonHeight);

    FormPaint();
}

TDialog::~TDialog() = default;

void TDialog::FormPaint()
{
    // The width is counted in GBK bytes, two for a Chinese character and one for an ASCII one.
    // Four Chinese characters give 8 * 7 = 56 pixels, a form 136 wide and the button at (136 - 75)
    // / 2 = 30.
    Label1->resize(static_cast<int>(kv::toGbk(Label1->text()).size()) * PixelsPerByte, Label1->height());
    setFixedSize(Label1->width() + 80, FormHeight);
    RzBitBtn1->move((width() - RzBitBtn1->width()) / 2, RzBitBtn1->y());
}

void TDialog::doShow()
{
    FormPaint();
    // The focus goes to the button outside the visible area, so a stray Space does not press the
    // visible OK.
    Button2->setFocus();
}

void ShowDialog(const QString& text)
{
    TDialog* dialog = moduleInstance(g_dialog);
    dialog->Label1->setText(text);
    dialog->FormPaint();
    dialog->showModal();
}

TDialog* currentDialog() { return g_dialog; }
