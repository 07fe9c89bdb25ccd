#pragma once

#include <QListWidget>
#include <QStringList>

namespace kv {

// A list of texts, each with a check box. clickCheck fires when the operator ticks or unticks an
// entry (not when code sets it).
class CheckListBox : public QListWidget {
    Q_OBJECT
public:
    explicit CheckListBox(QWidget* parent = nullptr);
    ~CheckListBox() override;

    int addEntry(const QString& text, bool checked = false); // its index
    void setEntries(const QStringList& texts);               // replaces all, unchecked
    QStringList entries() const;

    bool isChecked(int index) const;
    void setChecked(int index, bool checked);
    void setAllChecked(bool checked);
    int checkedCount() const;
    QStringList checkedTexts() const;
    QList<int> checkedIndexes() const;

signals:
    void clickCheck(int index);

private:
    bool m_setting = false;
};

} // namespace kv
