/*
 * A list of checkable entries that emits clickCheck for item changes made outside its own methods.
 * addEntry and setChecked raise m_setting around their edits, and the itemChanged handler stays
 * silent meanwhile. The check states live in the items alone, so the readers walk the list afresh.
 */
#include "kv/widgets/CheckListBox.h"

namespace kv {

CheckListBox::CheckListBox(QWidget* parent) : QListWidget(parent)
{
    connect(this, &QListWidget::itemChanged, this, [this](QListWidgetItem* item) {
        if (!m_setting)
            emit clickCheck(row(item));
    });
}

CheckListBox::~CheckListBox() = default;

int CheckListBox::addEntry(const QString& text, bool checked)
{
    m_setting = true;
    // Passing the list as parent already inserts the item, so the changes below would be reported
    // without m_setting.
    auto* item = new QListWidgetItem(text, this);
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    item->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
    m_setting = false;
    return count() - 1;
}

void CheckListBox::setEntries(const QStringList& texts)
{
    // Deletes the old items with their check states; equal texts do not carry them over.
    clear();
    for (const QString& t : texts)
        addEntry(t);
}

QStringList CheckListBox::entries() const
{
    QStringList out;
    for (int i = 0; i < count(); ++i)
        out.append(item(i)->text());
    return out;
}

bool CheckListBox::isChecked(int index) const
{
    // An index out of range gives a null item, which counts as unchecked.
    const QListWidgetItem* it = item(index);
    return it && it->checkState() == Qt::Checked;
}

void CheckListBox::setChecked(int index, bool checked)
{
    if (QListWidgetItem* it = item(index)) {
        m_setting = true;
        it->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
        m_setting = false;
    }
}

void CheckListBox::setAllChecked(bool checked)
{
    for (int i = 0; i < count(); ++i)
        setChecked(i, checked);
}

int CheckListBox::checkedCount() const { return int(checkedIndexes().size()); }

QStringList CheckListBox::checkedTexts() const
{
    QStringList out;
    for (int i : checkedIndexes())
        out.append(item(i)->text());
    return out;
}

QList<int> CheckListBox::checkedIndexes() const
{
    QList<int> out;
    for (int i = 0; i < count(); ++i)
        if (isChecked(i))
            out.append(i);
    return out;
}

} // namespace kv
