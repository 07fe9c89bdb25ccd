#pragma once

#include <exception>

#include <QObject>
#include <QPointer>
#include <QString>

#include "kv/data/DataSet.h"

namespace kv {

// The tie of a data-aware control to one field of a data set: tells the control when to show the
// field again (the cursor moved, the row changed, the set opened, closed or changed state) and
// puts the set into edit state when the operator starts typing.
class FieldLink : public QObject {
    Q_OBJECT
public:
    explicit FieldLink(QObject* parent = nullptr);
    ~FieldLink() override;

    void setDataSet(DataSet* dataSet);
    DataSet* dataSet() const;
    void setFieldName(const QString& name);
    QString fieldName() const;

    // The field on the current row; invalid without an open set, a current row or such a field.
    Field field() const;
    bool hasRow() const;
    bool editing() const; // edit or insert state
    // The set in edit or insert state, editing it from browse state; false when it cannot be (the
    // set's refusal is reported as any handler's error).
    bool edit();
    // Whether the operator may change the value (an open set with a row, a data field not read-only).
    bool canModify() const;

    // Set while the control writes, so that its own change does not reload it.
    bool isWriting() const { return m_writing; }
    // Writes through fn (which sets the field), editing the set first; false when refused.
    template <typename Fn>
    bool write(Fn fn)
    {
        if (!canModify())
            return false;
        // Held from the edit on: entering edit state must not reload what is being typed.
        m_writing = true;
        bool ok = edit();
        if (ok) {
            try {
                fn(field());
            } catch (...) {
                ok = false; // a text not yet a value of the field's type ("-" on the way to "-5")
            }
        }
        m_writing = false;
        return ok;
    }

signals:
    void dataChanged();  // show the field again
    void stateChanged(); // the set changed state

private:
    static void reportError(std::exception_ptr error);
    void attach();
    QPointer<DataSet> m_dataSet;
    QString m_fieldName;
    bool m_writing = false;
    QMetaObject::Connection m_connections[5];
};

} // namespace kv
