#pragma once

#include <vector>

#include <QString>

#include "kv/framework/document/ExecuteBase.h"

#include "PurchaseBaseUnit.h"
#include "PurchaseHandOver.h"

namespace kv {
class RecordSet;
} // namespace kv

// What the module's execution dialogs (order execution, notice execution) add to the frame: the line
// tables, the hand-over as the lines were loaded, the list loaded on the first show, the candidate
// lines written row set by row set, the target's common header fields, its toolbar and edit mode.
// Not modal, on top, freed when closed. Not registered.
class TPurchaseExecuteBase : public kv::TExecuteBase<TPurchaseBase1> {
    Q_OBJECT
public:
    ~TPurchaseExecuteBase() override;

    // Set by the caller before the show.
    QString SourceLineTable;
    QString TargetLineTable;

    // The show's steps: the open lines listed, the candidate sets opened empty, the number drawn.
    // Server errors reach the caller.
    virtual void FormShow() = 0;

protected:
    // The kind with the module's list, candidate line fields and bottom row.
    explicit TPurchaseExecuteBase(kv::ExecuteKind kind);

    void doShow() override;

    // The list's query read into the list, the candidate sets opened empty.
    void loadList(const QString& sql);

    void appendRowLine(kv::DataSet& set) override;
    void markAll(bool on) override;
    // The common header fields (number, dates, parties, operator, spare5, remark); a kind's own after.
    void writeHeader(kv::DataSet& header, const QString& today) override;
    void targetShown(TPurchaseBase1& window) override;

    TPurchaseExecHandOver m_source; // the hand-over as the lines were loaded

private:
    bool m_loaded = false;

    // The candidate lines of the list's rows (physical rows of its record set), appended to the set:
    // with their open quantities or with zero quantities. A value that cannot be written leaves its
    // column empty. sameLines: a set that holds just these rows' lines (made by this call), which an
    // empty target of its columns copies.
    void appendLines(kv::DataSet& target, const std::vector<int>& sourceRows, bool withQuantity,
                     const kv::DataSet* sameLines = nullptr);
};
