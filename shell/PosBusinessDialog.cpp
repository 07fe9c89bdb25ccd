#include <QGridLayout>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include "kv/rtl/Application.h"
#include "kv/rtl/Form.h"
#include "kv/rtl/MainWindow.h"

#include "PosBusinessDialog_p.h"

namespace {

QLabel* makeLabel(QWidget* parent, const char* name, const QString& text)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    return label;
}

QLineEdit* makeEdit(QWidget* parent, const char* name)
{
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QString::fromLatin1(name));
    edit->installEventFilter(parent);
    return edit;
}

QPushButton* makeButton(QWidget* parent, const char* name, const QString& caption)
{
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setAutoDefault(false);
    return button;
}

} // namespace

PosDayComponents buildPosDayDialog(kv::Form& form, const QString& caption, const QString& heading)
{
    form.setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    form.setCaption(caption);
    PosDayComponents parts;
    QLabel* title = makeLabel(&form, "bsSkinStdLabel4", heading);
    QFont font = title->font();
    font.setPointSize(font.pointSize() + 6);
    font.setBold(true);
    title->setFont(font);
    title->setAlignment(Qt::AlignCenter);

    parts.bsSkinEdit1 = makeEdit(&form, "bsSkinEdit1");
    parts.bsSkinEdit1->setEnabled(false);
    parts.bsSkinEdit2 = makeEdit(&form, "bsSkinEdit2");
    parts.bsSkinEdit3 = makeEdit(&form, "bsSkinEdit3");
    parts.bsSkinEdit3->setEchoMode(QLineEdit::Password); // masked with "*" by the style
    parts.RzBitBtn1 = makeButton(&form, "RzBitBtn1", QStringLiteral("确定"));
    parts.RzBitBtn2 = makeButton(&form, "RzBitBtn2", QStringLiteral("退出"));

    auto* grid = new QGridLayout;
    grid->addWidget(makeLabel(&form, "bsSkinStdLabel1", QStringLiteral("终 端 代  码")), 0, 0);
    grid->addWidget(parts.bsSkinEdit1, 0, 1);
    grid->addWidget(makeLabel(&form, "bsSkinStdLabel2", QStringLiteral("营业员代码")), 1, 0);
    grid->addWidget(parts.bsSkinEdit2, 1, 1);
    grid->addWidget(makeLabel(&form, "bsSkinStdLabel3", QStringLiteral("口            令")), 2, 0);
    grid->addWidget(parts.bsSkinEdit3, 2, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(parts.RzBitBtn1);
    buttons->addWidget(parts.RzBitBtn2);
    auto* layout = new QVBoxLayout(&form);
    layout->addWidget(title);
    layout->addLayout(grid);
    layout->addLayout(buttons);
    form.setFixedSize(360, 220);
    return parts;
}

bool posDayEnterKey(const PosDayComponents& parts, QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key != Qt::Key_Return && key != Qt::Key_Enter)
        return false;
    if (watched == parts.bsSkinEdit1)
        parts.bsSkinEdit2->setFocus();
    else if (watched == parts.bsSkinEdit2)
        parts.bsSkinEdit3->setFocus();
    else if (watched == parts.bsSkinEdit3)
        parts.RzBitBtn1->setFocus();
    else
        return false;
    return true;
}

void centrePosDayDialog(QWidget& dialog)
{
    QRect area;
    if (QWidget* main = kv::application().mainForm(); main && main->isVisible())
        area = main->frameGeometry();
    else if (QScreen* screen = QGuiApplication::primaryScreen())
        area = screen->availableGeometry();
    if (area.isValid())
        dialog.move(area.center() - QPoint(dialog.width() / 2, dialog.height() / 2));
}

QString posDayTerminalCode()
{
    kv::MainWindow* main = kv::mainWindow();
    return main ? main->ChannelCode.trimmed() : QString();
}
