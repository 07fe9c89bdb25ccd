/*
 * Ties a control to one field of a data set: the data set's signals are passed on as dataChanged
 * and stateChanged, and edit() and canModify() settle whether the field may be changed. Row, value
 * and state changes in the data set raise no dataChanged while m_writing is set.
 */
#include "kv/widgets/FieldLink.h"

#include "kv/rtl/Application.h"

namespace kv {

FieldLink::FieldLink(QObject* parent) : QObject(parent) {}

FieldLink::~FieldLink() = default;

void FieldLink::setDataSet(DataSet* dataSet)
{
    if (m_dataSet == dataSet)
        return;
    // Must come before attach(), which overwrites the stored connections, or returns at once for a
    // null data set.
    for (auto& c : m_connections)
        disconnect(c);
    m_dataSet = dataSet;
    attach();
    emit dataChanged();
}

DataSet* FieldLink::dataSet() const { return m_dataSet; }

void FieldLink::setFieldName(const QString& name)
{
    m_fieldName = name;
    emit dataChanged();
}

QString FieldLink::fieldName() const { return m_fieldName; }

void FieldLink::attach()
{
    if (!m_dataSet)
        return;
    auto reload = [this] {
        if (!m_writing)
            emit dataChanged();
    };
    m_connections[0] = connect(m_dataSet, &DataSet::dataSetChanged, this, reload);
    m_connections[1] = connect(m_dataSet, &DataSet::currentChanged, this, reload);
    // A change to a row other than the current one is ignored.
    m_connections[2] = connect(m_dataSet, &DataSet::recordChanged, this, [this, reload](int recNo) {
        if (m_dataSet && recNo == m_dataSet->recNo())
            reload();
    });
    m_connections[3] = connect(m_dataSet, &DataSet::stateChanged, this, [this] {
        // Goes out even while m_writing is set; only the reload below is held back.
        emit stateChanged();
        if (!m_writing)
            emit dataChanged(); // a cancel brings the old values back
    });
    m_connections[4] = connect(m_dataSet, &QObject::destroyed, this, [this] { emit dataChanged(); });
}

Field FieldLink::field() const
{
    if (!m_dataSet || !m_dataSet->isActive() || m_fieldName.isEmpty())
        return {};
    return m_dataSet->findField(m_fieldName);
}

// A row being edited or inserted counts even when recNo() is negative.
bool FieldLink::hasRow() const { return m_dataSet && m_dataSet->isActive() && (m_dataSet->recNo() >= 0 || editing()); }

bool FieldLink::editing() const
{
    return m_dataSet && (m_dataSet->state() == DataSetState::Edit || m_dataSet->state() == DataSetState::Insert);
}

bool FieldLink::edit()
{
    if (editing())
        return true;
    if (!m_dataSet || m_dataSet->state() != DataSetState::Browse)
        return false;
    try {
        // An empty data set has no row to edit, so a new one is appended.
        if (m_dataSet->isEmpty())
            m_dataSet->append();
        else
            m_dataSet->edit();
    } catch (...) {
        reportError(std::current_exception()); // a before-handler refused: the operator is told why
        return false;
    }
    // The state is read again, so the answer is true only if the data set really entered Edit or
    // Insert.
    return editing();
}

void FieldLink::reportError(std::exception_ptr error)
{
    if (Application* app = Application::instance())
        app->handleException(error);
}

bool FieldLink::canModify() const
{
    const Field f = field();
    if (!f.isValid() || f.readOnly())
        return false;
    // Other kinds of field are refused even when they are not read-only.
    return f.kind() == FieldKind::Data || f.kind() == FieldKind::InternalCalc;
}

} // namespace kv
