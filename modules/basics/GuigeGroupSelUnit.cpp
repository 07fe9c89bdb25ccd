#include "GuigeGroupSelUnit.h"

#include <QHBoxLayout>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include "kv/data/DataSet.h"
#include "kv/data/RecordSetStream.h"
#include "kv/framework/ErrorLogUnit.h"
#include "kv/rtl/Controls.h"
#include "kv/rtl/Guard.h"
#include "kv/rtlcore/ClassRegistry.h"
#include "kv/rtlcore/ProgramDir.h"
#include "kv/widgets/DataGrid.h"

namespace {
QPointer<TGuigeGroupSel> openPicker;
} // namespace

TGuigeGroupSel::TGuigeGroupSel(const QString& mode, kv::DataSet* target, std::function<QString()> keyValue)
    : Mode(mode), m_target(target), m_keyValue(std::move(keyValue))
{
    setObjectName(QStringLiteral("GuigeGroupSel"));
    setCaption(QStringLiteral("规格明细选择"));
    setFormStyle(kv::FormStyle::StayOnTop);
    openPicker = this;
    GUIGE1 = new kv::DataSet(QStringLiteral("GUIGE1"), this);
    DBGridEh1 = new kv::DataGrid(QStringLiteral("DBGridEh1"), this);
    RzBitBtn2 = kv::createButton(this, "RzBitBtn2", QStringLiteral("确定"));
    RzBitBtn3 = kv::createButton(this, "RzBitBtn3", QStringLiteral("取消"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(DBGridEh1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(RzBitBtn2);
    buttons->addWidget(RzBitBtn3);
    layout->addLayout(buttons);
    kv::connect(RzBitBtn2, &QPushButton::clicked, this, &TGuigeGroupSel::RzBitBtn2Click);
    kv::connect(RzBitBtn3, &QPushButton::clicked, this, &TGuigeGroupSel::RzBitBtn3Click);

    const bool axisOne =
        Mode.compare(u"guige1", Qt::CaseInsensitive) == 0 || Mode.compare(u"Spguige1", Qt::CaseInsensitive) == 0;
    const QString file = axisOne ? QStringLiteral("Guige1") : QStringLiteral("Guige2");
    try {
        GUIGE1->close();
        GUIGE1->open(kv::loadRecordSet(kv::programFile(QStringLiteral("CacheData\\") + file + QStringLiteral(".dat"))));
    } catch (const std::exception&) {
        kv::guard([&] { WriteErrorLog(file + QStringLiteral("内存表加载")); });
    }
    DBGridEh1->setDataSet(GUIGE1);
    if (GUIGE1->isActive()) {
        DBGridEh1->addColumn(QStringLiteral("XZ"), QStringLiteral("状态"), 27);
        DBGridEh1->addColumn(QStringLiteral("GGDM"), QStringLiteral("规格代码"), 60);
        DBGridEh1->addColumn(QStringLiteral("GGMC"), QStringLiteral("规格名称"), 70);
        DBGridEh1->setColumnCheckBox(0);
        DBGridEh1->setColumnReadOnly(1, true);
        DBGridEh1->setColumnReadOnly(2, true);
    }
    resize(260, 360);
}

TGuigeGroupSel::~TGuigeGroupSel() = default;

TGuigeGroupSel* TGuigeGroupSel::openInstance() { return openPicker.data(); }

void TGuigeGroupSel::execute(const QString& mode, kv::DataSet* target, std::function<QString()> keyValue)
{
    TGuigeGroupSel* picker = openPicker.data();
    if (picker == nullptr)
        picker = new TGuigeGroupSel(mode, target, std::move(keyValue));
    picker->showModal();
}

QString TGuigeGroupSel::keyField() const
{
    return Mode.startsWith(u"Sp", Qt::CaseInsensitive) ? QStringLiteral("SPDM") : QStringLiteral("GroupID");
}

void TGuigeGroupSel::doShow()
{
    kv::centreOnMainForm(*this);
    try {
        if (!GUIGE1->isActive() || m_target == nullptr || !m_target->isActive())
            return;
        GUIGE1->disableControls();
        for (GUIGE1->first(); !GUIGE1->eof(); GUIGE1->next()) {
            const QString code = GUIGE1->fieldByName(u"GGDM").asString();
            const bool held = !m_target->lookup(QStringLiteral("GGDM"), {code}, QStringLiteral("GGDM")).isNull();
            GUIGE1->edit();
            GUIGE1->fieldByName(u"XZ").setString(held ? QStringLiteral("1") : QStringLiteral("0"));
            GUIGE1->fieldByName(u"State").setString(held ? QStringLiteral("1") : QStringLiteral("0"));
            GUIGE1->post();
        }
        GUIGE1->first();
        GUIGE1->enableControls();
    } catch (const std::exception&) {
        GUIGE1->enableControls();
    }
}

void TGuigeGroupSel::RzBitBtn2Click()
{
    try {
        GUIGE1->checkBrowseMode();
        if (m_target != nullptr && m_target->isActive()) {
            m_target->first();
            while (!m_target->isEmpty())
                m_target->deleteRecord();
            const QString key = m_keyValue ? m_keyValue() : QString();
            GUIGE1->disableControls();
            for (GUIGE1->first(); !GUIGE1->eof(); GUIGE1->next()) {
                if (GUIGE1->fieldByName(u"XZ").asString() != u"1")
                    continue;
                m_target->append();
                m_target->fieldByName(keyField()).setString(key);
                m_target->fieldByName(u"GGDM").setString(GUIGE1->fieldByName(u"GGDM").asString());
                m_target->post();
            }
            GUIGE1->enableControls();
        }
    } catch (const std::exception&) {
        GUIGE1->enableControls();
        return;
    }
    setModalResult(kv::mrOk);
}

void TGuigeGroupSel::RzBitBtn3Click() { setModalResult(kv::mrCancel); }

void TGuigeGroupSel::doClose(kv::CloseAction& action) { action = kv::CloseAction::Free; }

KV_REGISTER_CLASS(TGuigeGroupSel)
