#pragma once

#include <QBoxLayout>
#include <QFormLayout>
#include <QGroupBox>
#include <QVariant>

namespace kv {
class DataSet;
}

// The header's group boxes side by side in one row, each a form of labelled edits bound to the
// header set; a fixed edit stays read-only in every edit state.
class HeaderGroups {
public:
    HeaderGroups(QWidget* owner, QBoxLayout* parent, kv::DataSet* header)
        : m_owner(owner), m_row(new QHBoxLayout), m_header(header)
    {
        parent->addLayout(m_row);
    }

    QFormLayout* group(const char* title)
    {
        auto* box = new QGroupBox(QString::fromUtf8(title), m_owner);
        m_row->addWidget(box);
        return new QFormLayout(box);
    }

    template <class Edit>
    Edit* bound(QFormLayout* form, Edit* e, const char* label, const char* field, bool fixed) const
    {
        e->bind(m_header, QString::fromLatin1(field));
        if (fixed) {
            e->setProperty("kvAlwaysReadOnly", true);
            e->setReadOnly(true);
        }
        form->addRow(QString::fromUtf8(label), e);
        return e;
    }

private:
    QWidget* m_owner;
    QHBoxLayout* m_row;
    kv::DataSet* m_header;
};
