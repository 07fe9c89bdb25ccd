#include "CustSaleIndexEditUnit.h"

#include <QEvent>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "kv/data/DataSet.h"
#include "kv/data/RecordSet.h"
#include "kv/data/RecordSetStream.h"
#include "kv/framework/GlobalUnit.h"
#include "kv/rtl/Dialogs.h"
#include "kv/rtl/Guard.h"
#include "kv/rtlcore/ClassRegistry.h"
#include "kv/rtlcore/Exceptions.h"
#include "kv/widgets/DBEdits.h"

#include "SaleIndexShared_p.h"

TCustSaleIndexEdit::TCustSaleIndexEdit()
{
    setObjectName(QStringLiteral("CustSaleIndexEdit"));
    setCaption(QStringLiteral("指标设置"));
    resize(497, 468);
    cds_main = new kv::DataSet(QStringLiteral("cds_main"), this);
    auto* layout = new QVBoxLayout(this);

    auto* header = new QGridLayout;
    Edit2 = new QLineEdit(this);
    Edit2->setObjectName(QStringLiteral("Edit2"));
    Edit3 = new QLineEdit(this);
    Edit3->setObjectName(QStringLiteral("Edit3"));
    Edit4 = new QLineEdit(this);
    Edit4->setObjectName(QStringLiteral("Edit4"));
    const QString captions[3] = {QStringLiteral("经销商代码"), QStringLiteral("经销商名称"), QStringLiteral("年度")};
    QLineEdit* boxes[3] = {Edit2, Edit3, Edit4};
    for (int i = 0; i < 3; ++i) {
        boxes[i]->setReadOnly(true);
        boxes[i]->setFrame(false);
        header->addWidget(new QLabel(captions[i], this), i, 0);
        header->addWidget(boxes[i], i, 1);
    }
    layout->addLayout(header);

    wwData = new QWidget(this);
    wwData->setObjectName(QStringLiteral("wwData"));
    auto* rows = new QGridLayout(wwData);
    QStringList fields{SaleIndexYearField()};
    fields += SaleIndexMonthFields();
    QStringList labels{QStringLiteral("年指标")};
    labels += SaleIndexMonthNames();
    for (int i = 0; i < fields.size(); ++i) {
        auto* edit = new kv::DBNumberEdit(fields[i], wwData);
        edit->bind(cds_main, fields[i]);
        edit->installEventFilter(this);
        rows->addWidget(new QLabel(labels[i], wwData), i, 0);
        rows->addWidget(edit, i, 1);
    }
    layout->addWidget(wwData);

    auto* buttons = new QHBoxLayout;
    BitBtn1 = new QPushButton(QStringLiteral("保存"), this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn2 = new QPushButton(QStringLiteral("取消"), this);
    BitBtn2->setObjectName(QStringLiteral("BitBtn2"));
    buttons->addStretch();
    buttons->addWidget(BitBtn1);
    buttons->addWidget(BitBtn2);
    layout->addLayout(buttons);

    kv::connect(BitBtn1, &QPushButton::clicked, this, &TCustSaleIndexEdit::BitBtn1Click);
    setButtonModalResult(BitBtn2, kv::mrCancel);
}

// The editors outlive this part of the form: they must not call back while the form goes.
TCustSaleIndexEdit::~TCustSaleIndexEdit()
{
    for (QWidget* edit : wwData->findChildren<kv::DBNumberEdit*>())
        edit->removeEventFilter(this);
}

// Closes with OK only once the row is stored; a stop or a refusal keeps the typed targets open.
void TCustSaleIndexEdit::BitBtn1Click()
{
    if (cds_main->isEditing()) {
        cds_main->fieldByName(u"customerid").setString(Edit2->text().trimmed());
        cds_main->fieldByName(u"yearid").setString(Edit4->text().trimmed());
        if (cds_main->fieldByName(u"CustomerID").asString().trimmed().isEmpty()) {
            kv::messageDlg(QStringLiteral("请输入经销商代码！"), kv::MessageKind::Warning);
            wwData->setFocus();
            return;
        }
        cds_main->post();
    }
    if (cds_main->pendingChanges()) {
        if (!CallApplyUpdateMaster(kv::encodeRecordSet(cds_main->changePacket()), QStringLiteral("CustomerSaleIndex"),
                                   QStringLiteral("CustomerID"), QStringLiteral("yearID"), QString(), QString()))
            throw kv::Exception(QStringLiteral("代码重复，记录更新失败！"));
        cds_main->acceptChanges();
    }
    setModalResult(kv::mrOk);
}

bool TCustSaleIndexEdit::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            if (auto* w = qobject_cast<QWidget*>(watched)) {
                w->nextInFocusChain()->setFocus();
                return true;
            }
        }
    }
    return kv::Form::eventFilter(watched, event);
}

void TCustSaleIndexEdit::doClose(kv::CloseAction& action) { action = kv::CloseAction::Free; }

KV_REGISTER_CLASS(TCustSaleIndexEdit)
