#pragma once

#include <QString>

namespace kv {

// The lines of a document loaded after a move of its header. A load lets messages through (the wait
// window, the call), and a move in them starts a newer load: the last move wins, and an overtaken
// load leaves the lines to the newer one. It also remembers the document whose lines came in last,
// so a header handed in from outside (a search, a drill-down) has its lines queried once.
class LineLoad {
public:
    class Ticket {
    public:
        // A newer load began after this one.
        bool overtaken() const { return m_load->m_count != m_number; }

    private:
        friend class LineLoad;
        Ticket(const LineLoad* load, int number) : m_load(load), m_number(number) {}
        const LineLoad* m_load;
        int m_number;
    };

    // Starts a load; the ticket tells later whether a newer one overtook it.
    Ticket begin();
    // The ticket's load brought in the lines of this document (nothing when it was overtaken).
    void loaded(const Ticket& ticket, const QString& number);
    // The newest load brought in this document's lines and no load began since.
    bool holds(const QString& number) const;
    // Forgets which lines came in (the lines were changed or closed by other means).
    void forget() { m_loadedBy = 0; }
    int count() const { return m_count; }

private:
    int m_count = 0;
    int m_loadedBy = 0;
    QString m_number;
};

} // namespace kv
