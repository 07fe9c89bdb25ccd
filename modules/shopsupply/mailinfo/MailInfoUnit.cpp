/*
 * Collects how a transfer's goods are shipped and appends the answers to a text that the caller
 * began. AskMailInfo copies the request into the dialog, shows it and turns the edits into an
 * answer. On showing, doShow fills the receiver's data from the caller's warehouse table and
 * applies the delivery type. That type drives the rest: it sets the captions, enables or disables
 * the carrier panels and filters the carrier list. btnOKClick checks the entries in order and
 * extends DeliveryInfo only after the user confirms.
 */
#include "kv/mailinfo/MailInfoUnit.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "kv/data/DataSet.h"
#include "kv/framework/CacheTableUnit.h"
#include "kv/rtl/Controls.h"
#include "kv/rtl/Dialogs.h"
#include "kv/rtl/Guard.h"

namespace {

QLineEdit* lineEdit(QWidget* parent, const char* name, bool readOnly)
{
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QString::fromLatin1(name));
    edit->setReadOnly(readOnly);
    return edit;
}

// Editable, so the text may be one that is not in the list; the handlers therefore read
// currentText and not the index.
QComboBox* comboBox(QWidget* parent, const char* name)
{
    auto* box = new QComboBox(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setEditable(true);
    return box;
}

QLabel* label(QWidget* parent, const char* name, const QString& caption)
{
    auto* l = new QLabel(caption, parent);
    l->setObjectName(QString::fromLatin1(name));
    return l;
}

// The captions a delivery type gives the carrier and its number (empty: unchanged).
struct TypeCaptions {
    const char* type;
    const char* carrier;
    const char* number;
};
// With an empty caption the label keeps what the previous type gave it: going from 货运 to 车运
// changes only the number's caption, to 货车号.
constexpr TypeCaptions kCaptions[] = {
    {"快递", "快递公司名", "快递单号"},
    {"货运", "货运公司名", "货运单号"},
    {"空运", "航空公司名", "航班号"},
    {"自取", "", ""},
    {"车运", "", "货车号"},
};

QString trimmed(const QLineEdit* edit) { return edit->text().trimmed(); }

// A manual number: two characters, "-", seven characters; only the first hyphen splits.
bool manualNumberValid(const QString& number)
{
    // "00-0000001" has its hyphen at index 2 and 10 - 2 - 1 = 7 characters after it, so it passes.
    // Without a hyphen indexOf gives -1 and the number is refused. A second hyphen counts as one
    // of the seven.
    const qsizetype hyphen = number.indexOf(QLatin1Char('-'));
    return hyphen == 2 && number.size() - hyphen - 1 == 7;
}

} // namespace

TMailInfo::TMailInfo()
{
    setObjectName(QStringLiteral("MailInfo"));
    // CustomizeWindowHint with only the title hint leaves out the close button, so the user is led
    // to the two buttons.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowStaysOnTopHint);
    setFormStyle(kv::FormStyle::StayOnTop);
    setCaption(QStringLiteral("发货信息"));

    DeliveryType = new kv::DataSet(QStringLiteral("DeliveryType"), this);
    DeliveryList = new kv::DataSet(QStringLiteral("DeliveryList"), this);

    cxTextEdit1 = lineEdit(this, "cxTextEdit1", true);
    cxTextEdit2 = lineEdit(this, "cxTextEdit2", true);
    cxTextEdit8 = lineEdit(this, "cxTextEdit8", true);
    cxTextEdit7 = lineEdit(this, "cxTextEdit7", true);
    cxTextEdit6 = lineEdit(this, "cxTextEdit6", true);
    cxTextEdit5 = lineEdit(this, "cxTextEdit5", true);
    cxTextEdit9 = lineEdit(this, "cxTextEdit9", true);
    cxComboBox1 = comboBox(this, "cxComboBox1");
    // Both panels are children of this area, so disabling it disables them as well, and isEnabled
    // on a panel then gives false.
    CarrierArea = new QWidget(this);
    CarrierArea->setObjectName(QStringLiteral("CarrierArea"));
    CarrierPanel = new QWidget(CarrierArea);
    CarrierPanel->setObjectName(QStringLiteral("CarrierPanel"));
    NumberPanel = new QWidget(CarrierArea);
    NumberPanel->setObjectName(QStringLiteral("NumberPanel"));
    lblCarrier = label(CarrierPanel, "lblCarrier", QStringLiteral("快递公司名"));
    cxComboBox2 = comboBox(CarrierPanel, "cxComboBox2");
    cxTextEdit3 = lineEdit(CarrierPanel, "cxTextEdit3", false);
    lblNumber = label(NumberPanel, "lblNumber", QStringLiteral("快递单号"));
    cxTextEdit4 = lineEdit(NumberPanel, "cxTextEdit4", false);
    lblManual = label(this, "lblManual", QStringLiteral("手工单单号"));
    cxTextEdit11 = lineEdit(this, "cxTextEdit11", false);
    cxTextEdit11->setPlaceholderText(QStringLiteral("(格式:00-0000001)"));
    cxTextEdit10 = lineEdit(this, "cxTextEdit10", false);
    btnOK = kv::createButton(this, "btnOK", QStringLiteral("确认"));
    btnCancel = kv::createButton(this, "btnCancel", QStringLiteral("取消"));

    auto* carrierRow = new QHBoxLayout(CarrierPanel);
    carrierRow->addWidget(lblCarrier);
    carrierRow->addWidget(cxComboBox2, 1);
    carrierRow->addWidget(cxTextEdit3, 1);
    carrierRow->addWidget(new QLabel(QStringLiteral("* 必填*"), CarrierPanel));
    auto* numberRow = new QHBoxLayout(NumberPanel);
    numberRow->addWidget(lblNumber);
    numberRow->addWidget(cxTextEdit4, 1);
    auto* area = new QVBoxLayout(CarrierArea);
    area->addWidget(CarrierPanel);
    area->addWidget(NumberPanel);

    auto* grid = new QGridLayout;
    int row = 0;
    // Puts caption, edit and optional mark in one grid row. The row counter is shared by reference
    // with the rows laid out by hand below, which have to advance it themselves.
    const auto add = [this, grid, &row](const QString& caption, QWidget* edit, const QString& mark = {}) {
        grid->addWidget(new QLabel(caption, this), row, 0);
        grid->addWidget(edit, row, 1);
        if (!mark.isEmpty())
            grid->addWidget(new QLabel(mark, this), row, 2);
        ++row;
    };
    add(QStringLiteral("调拨单号"), cxTextEdit1);
    add(QStringLiteral("收件店铺"), cxTextEdit2);
    add(QStringLiteral("收件人姓名"), cxTextEdit8);
    add(QStringLiteral("联系电话"), cxTextEdit7);
    add(QStringLiteral("邮编"), cxTextEdit6);
    add(QStringLiteral("收件地址"), cxTextEdit5);
    add(QStringLiteral("调货类型"), cxTextEdit9);
    add(QStringLiteral("发货类型"), cxComboBox1, QStringLiteral("* 必选*"));
    grid->addWidget(CarrierArea, row++, 0, 1, 3);
    grid->addWidget(lblManual, row, 0);
    grid->addWidget(cxTextEdit11, row, 1);
    grid->addWidget(new QLabel(QStringLiteral("* 必填*"), this), row++, 2);
    add(QStringLiteral("到货天数"), cxTextEdit10);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnOK);
    buttons->addWidget(btnCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addLayout(buttons);

    LoadCacheTable(*DeliveryType, QStringLiteral("DeliveryType"), QStringLiteral("DeliveryType内存表加载"));
    // If the table did not load, the list stays empty and a type can still be typed.
    if (DeliveryType->isActive()) {
        for (DeliveryType->first(); !DeliveryType->eof(); DeliveryType->next())
            cxComboBox1->addItem(DeliveryType->fieldByName(u"LXMC").asString());
    }
    LoadCacheTable(*DeliveryList, QStringLiteral("DeliveryList"), QStringLiteral("DeliveryList内存表加载"));
    // The filter reads DeliveryTypeCode each time it judges a row, so it follows the type chosen
    // later. It is only installed here; cxComboBox1PropertiesChange switches it on.
    DeliveryList->setOnFilterRecord(
        [this](kv::DataSet& set) { return set.fieldByName(u"LXDM").asString().trimmed() == DeliveryTypeCode; });
    // Qt selects the first item added to an empty combo box; this takes that choice back so that
    // no type is preset.
    cxComboBox1->setCurrentIndex(-1);

    // Connected last, so filling the lists above does not run the handlers.
    kv::connect(cxComboBox1, &QComboBox::currentTextChanged, this, &TMailInfo::cxComboBox1PropertiesChange);
    kv::connect(cxComboBox2, &QComboBox::currentTextChanged, this, &TMailInfo::cxComboBox2PropertiesChange);
    kv::connect(btnOK, &QPushButton::clicked, this, &TMailInfo::btnOKClick);
    kv::connect(btnCancel, &QPushButton::clicked, this, &TMailInfo::btnCancelClick);
}

TMailInfo::~TMailInfo() = default;

// Runs when the dialog is shown, after the caller has set the inputs. It leaves the arrival days
// alone, because AskMailInfo may have filled them before showing.
void TMailInfo::doShow()
{
    cxTextEdit1->setText(TransferNo.trimmed());
    // Moves the cursor of the caller's own table. With no table, an inactive one or an unknown
    // warehouse, the receiver's edits are left blank.
    const bool found = StorageTable && StorageTable->isActive()
                       && StorageTable->locate(QStringLiteral("StorageID"), ReceiverStorageID);
    const auto field = [this, found](const char16_t* name) {
        return found ? StorageTable->fieldByName(name).asString().trimmed() : QString();
    };
    cxTextEdit2->setText(field(u"StorageName"));
    cxTextEdit5->setText(field(u"LXDZ"));
    cxTextEdit6->setText(field(u"YB"));
    cxTextEdit7->setText(field(u"LXDH"));
    cxTextEdit8->setText(field(u"FZR"));
    cxTextEdit3->clear();
    cxTextEdit4->clear();
    cxTextEdit11->clear();
    cxTextEdit9->setText(TransferTypeCode.trimmed());
    cxComboBox1->setCurrentText(DeliveryTypeText.trimmed());
    // Called directly as well, because setCurrentText sends no signal when the text stays the
    // same. With an empty type the carrier list would otherwise not be built.
    cxComboBox1PropertiesChange();
    cxComboBox1->setFocus();
}

// Returns the carrier part to its starting state before applying the new type, so nothing entered
// for the previous type is carried over.
void TMailInfo::cxComboBox1PropertiesChange()
{
    CarrierArea->setEnabled(true);
    CarrierPanel->setEnabled(true);
    cxTextEdit3->clear();
    cxTextEdit3->setEnabled(false);
    cxTextEdit4->clear();
    {
        // Keeps cxComboBox2PropertiesChange from running on the emptied box; the free name was
        // already cleared and disabled above.
        const QSignalBlocker quiet(cxComboBox2);
        cxComboBox2->clear();
        cxComboBox2->setEditText(QString());
    }
    const QString type = cxComboBox1->currentText().trimmed();
    for (const TypeCaptions& c : kCaptions) {
        if (type != QString::fromUtf8(c.type))
            continue;
        if (*c.carrier)
            lblCarrier->setText(QString::fromUtf8(c.carrier));
        if (*c.number)
            lblNumber->setText(QString::fromUtf8(c.number));
        // Goods that are collected need neither carrier nor number, so the whole area goes.
        if (type == u"自取")
            CarrierArea->setEnabled(false);
        // Only the carrier is disabled here; the number panel stays usable for the truck number.
        if (type == u"车运")
            CarrierPanel->setEnabled(false);
    }
    // Cleared first, so a typed type that is not in the table leaves an empty code and not the
    // previous type's. The filter then admits only rows whose LXDM is blank.
    DeliveryTypeCode.clear();
    if (DeliveryType->isActive() && DeliveryType->locate(QStringLiteral("LXMC"), type))
        DeliveryTypeCode = DeliveryType->fieldByName(u"LXDM").asString().trimmed();
    const QSignalBlocker quiet(cxComboBox2);
    if (DeliveryList->isActive()) {
        // Switched off and on again so that the rows are judged by the new code.
        DeliveryList->setFiltered(false);
        DeliveryList->setFiltered(true);
        for (DeliveryList->first(); !DeliveryList->eof(); DeliveryList->next())
            cxComboBox2->addItem(DeliveryList->fieldByName(u"DeliveryName").asString().trimmed());
    }
    // Added whatever the table holds, even when it did not load, so a carrier's name can always be
    // typed in through this choice.
    cxComboBox2->addItem(QStringLiteral("其他"));
    // Undoes Qt's automatic choice of the first item, so the carrier has to be picked
    // deliberately.
    cxComboBox2->setCurrentIndex(-1);
    cxComboBox2->setEditText(QString());
}

// The free name can be typed only for 其他. Clearing it on each change matters because btnOKClick
// prefers a free name to the one in the list.
void TMailInfo::cxComboBox2PropertiesChange()
{
    cxTextEdit3->clear();
    cxTextEdit3->setEnabled(cxComboBox2->currentText() == u"其他");
}

void TMailInfo::refuse(const QString& text, QWidget* focus)
{
    // The message is modal, so the focus is set only after it has been closed.
    kv::messageDlg(text, kv::MessageKind::Error);
    focus->setFocus();
}

// The first failing check reports itself and returns with the dialog still open. DeliveryInfo is
// not touched until all checks and the confirmation have passed.
void TMailInfo::btnOKClick()
{
    const QString required = QStringLiteral("为必填项，请填写！！！");
    const QString type = cxComboBox1->currentText().trimmed();
    if (type.isEmpty())
        return refuse(QStringLiteral("发货类型为必选项，请填写！！！"), cxComboBox1);
    // For 自取 and 车运 the panel is disabled, by its area or directly, and no carrier is asked for.
    if (CarrierPanel->isEnabled() && cxComboBox2->currentText().trimmed().isEmpty())
        return refuse(lblCarrier->text() + required, cxComboBox2);
    // This edit is enabled only when 其他 is chosen, so a free name is demanded only then.
    if (cxTextEdit3->isEnabled() && trimmed(cxTextEdit3).isEmpty())
        return refuse(lblCarrier->text() + required, cxTextEdit3);
    // Required for every delivery type, unlike the carrier.
    const QString manual = trimmed(cxTextEdit11);
    if (manual.isEmpty())
        return refuse(lblManual->text() + required, cxTextEdit11);
    if (!manualNumberValid(manual))
        return refuse(lblManual->text() + QStringLiteral("输入方式错误，请检查！！！\r格式如：00-0000001"),
                      cxTextEdit11);
    // Any answer but Yes goes back to the dialog with nothing appended, so a second try does not
    // repeat parts in the text.
    if (kv::messageDlg(QStringLiteral("请确认所填信息是否准确无误，如果信息准确无误，请点'Yes'，否则点'No'！！！"),
                       kv::MessageKind::Confirmation, kv::MessageButtons::YesNo)
        != kv::mrYes)
        return;
    // Appends one part, for example "★邮编:100" for the name 邮编 and the value 100; a blank value
    // adds nothing, not even its name.
    const auto part = [this](const QString& name, const QString& value) {
        if (!value.trimmed().isEmpty())
            DeliveryInfo += QStringLiteral("★") + name + QLatin1Char(':') + value.trimmed();
    };
    part(QStringLiteral("调货类型"), trimmed(cxTextEdit9));
    part(QStringLiteral("收件店铺名"), trimmed(cxTextEdit2));
    part(QStringLiteral("收件人姓名"), trimmed(cxTextEdit8));
    part(QStringLiteral("联系方式"), trimmed(cxTextEdit7));
    part(QStringLiteral("邮编"), trimmed(cxTextEdit6));
    part(QStringLiteral("发货类型"), type);
    // A typed name takes the place of the list's choice, which would read just 其他.
    const QString freeName = trimmed(cxTextEdit3);
    DeliveryInfo += QStringLiteral("★") + lblCarrier->text() + QLatin1Char(':')
                    + (freeName.isEmpty() ? cxComboBox2->currentText().trimmed() : freeName);
    // The part is named by the current caption, so for 空运 the number appears under 航班号.
    part(lblNumber->text(), trimmed(cxTextEdit4));
    part(QStringLiteral("收件地址"), trimmed(cxTextEdit5));
    // Written out separately because of the unit at the end: 3 gives "★到货天数:3天".
    if (!trimmed(cxTextEdit10).isEmpty())
        DeliveryInfo += QStringLiteral("★到货天数:") + trimmed(cxTextEdit10) + QStringLiteral("天");
    setModalResult(kv::mrOk);
}

// Empties the entries and leaves DeliveryInfo as the caller set it.
void TMailInfo::btnCancelClick()
{
    for (QLineEdit* edit : {cxTextEdit1, cxTextEdit2, cxTextEdit3, cxTextEdit4, cxTextEdit5, cxTextEdit6, cxTextEdit7,
                            cxTextEdit8, cxTextEdit9, cxTextEdit10, cxTextEdit11})
        edit->clear();
    cxComboBox1->setCurrentIndex(-1);
    cxComboBox1->setEditText(QString());
    setModalResult(kv::mrCancel);
}

std::optional<TMailAnswer> AskMailInfo(const TMailRequest& request)
{
    TMailInfo dialog;
    dialog.StorageTable = request.storage;
    dialog.ReceiverStorageID = request.receiverStorageID;
    // Can be set before showing because doShow does not clear this edit.
    if (!request.arrivalDays.isEmpty())
        dialog.cxTextEdit10->setText(request.arrivalDays);
    dialog.TransferNo = request.transferNo;
    dialog.TransferTypeCode = request.transferType;
    dialog.DeliveryTypeText = request.deliveryType;
    dialog.DeliveryInfo = request.deliveryInfo;
    if (dialog.showModal() != kv::mrOk)
        return std::nullopt;
    // The dialog is closed but still exists here, so its edits can be read. The text starts with
    // the request's beginning, followed by the parts added on OK; the courier number may be empty,
    // since OK does not require it.
    return TMailAnswer{dialog.DeliveryInfo.trimmed(), dialog.cxComboBox1->currentText().trimmed(),
                       dialog.cxTextEdit11->text().trimmed(), dialog.cxTextEdit4->text().trimmed()};
}
