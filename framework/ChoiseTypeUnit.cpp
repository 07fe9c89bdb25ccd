/*
 * Offers a short list of choices as radio buttons and closes with OK or Cancel. The caller fills
 * it with addItem, shows it and reads itemValue; a button's id in the group is also the index of
 * its value in m_values.
 */
#include "kv/framework/ChoiseTypeUnit.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "kv/rtl/Controls.h"
#include "kv/rtl/Dialogs.h"
#include "kv/rtl/Guard.h"

#include "ModuleInstance_p.h"

namespace {

constexpr int Columns = 2;

// A QPointer turns null when the form is deleted, so it never keeps a dead address.
QPointer<TChoiseType> g_choiseType;

} // namespace

TChoiseType::TChoiseType()
{
    setObjectName(QStringLiteral("ChoiseType"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowStaysOnTopHint);
    setFormStyle(kv::FormStyle::StayOnTop);
    setCaption(QStringLiteral("选择类型"));

    RadioType = new QGroupBox(this);
    RadioType->setObjectName(QStringLiteral("RadioType"));
    m_items = new QGridLayout(RadioType);
    m_group = new QButtonGroup(this);
    m_group->setExclusive(true);
    RzBitBtn1 = kv::createButton(this, "RzBitBtn1", QStringLiteral("确认"));
    RzBitBtn2 = kv::createButton(this, "RzBitBtn2", QStringLiteral("取消"));

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(RzBitBtn1);
    buttons->addWidget(RzBitBtn2);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(RadioType, 1);
    layout->addLayout(buttons);
    setFixedSize(320, 200);

    kv::connect(RzBitBtn1, &QPushButton::clicked, this, &TChoiseType::RzBitBtn1Click);
    kv::connect(RzBitBtn2, &QPushButton::clicked, this, &TChoiseType::RzBitBtn2Click);
}

TChoiseType::~TChoiseType() = default;

void TChoiseType::clearItems()
{
    // buttons() returns its own list, so removing from the group does not disturb the loop. Values
    // and buttons must go together, because addItem takes its next id from the size of m_values.
    const QList<QAbstractButton*> buttons = m_group->buttons();
    for (QAbstractButton* button : buttons) {
        m_group->removeButton(button);
        delete button;
    }
    m_values.clear();
}

void TChoiseType::addItem(const QString& caption, const QString& value)
{
    const int index = static_cast<int>(m_values.size());
    auto* button = new QRadioButton(caption, RadioType);
    m_group->addButton(button, index);
    // Items fill row by row: index 3 goes to row 1, column 1.
    m_items->addWidget(button, index / Columns, index % Columns);
    m_values.append(value);
}

int TChoiseType::itemCount() const { return static_cast<int>(m_values.size()); }

int TChoiseType::itemIndex() const { return m_group->checkedId(); }

void TChoiseType::setItemIndex(int index)
{
    if (QAbstractButton* button = m_group->button(index)) {
        button->setChecked(true);
        return;
    }
    // An index without a button, such as -1, clears the choice. An exclusive group does not let
    // its checked button be unchecked, so exclusivity is lifted for that moment.
    if (QAbstractButton* checked = m_group->checkedButton()) {
        m_group->setExclusive(false);
        checked->setChecked(false);
        m_group->setExclusive(true);
    }
}

QString TChoiseType::itemValue() const
{
    const int index = itemIndex();
    return index >= 0 && index < m_values.size() ? m_values.at(index) : QString();
}

void TChoiseType::RzBitBtn1Click()
{
    // checkedId() is -1 when nothing is chosen; the form then stays open.
    if (itemIndex() < 0) {
        kv::messageDlg(QStringLiteral("请选择") + RadioType->title().trimmed(), kv::MessageKind::Error);
        return;
    }
    setModalResult(kv::mrOk);
}

void TChoiseType::RzBitBtn2Click() { setModalResult(kv::mrCancel); }

TChoiseType* ChoiseType() { return moduleInstance(g_choiseType); }
