// One transaction on a connection, nested by depth: an inner guard joins the
// transaction that is already open, and only the outermost one commits. A
// guard that ends without bestaetige() rolls the whole transaction back,
// the outer parts too (a failed fault save inside a bulk import fails the
// import). Per connection; a connection belongs to one thread.
#pragma once

class CCDataBase;

class CTransaktion {
public:
    // Without a connection nothing happens and ist_offen() is false.
    explicit CTransaktion(CCDataBase* verbindung);
    ~CTransaktion();
    CTransaktion(const CTransaktion&) = delete;
    CTransaktion& operator=(const CTransaktion&) = delete;

    // False when the transaction could not be begun (or was rolled back by
    // an inner guard).
    bool ist_offen() const;
    // Marks this part as done; the outermost guard commits. False when the
    // commit failed (everything is then rolled back).
    bool bestaetige();
    // Rolls the whole transaction back now.
    void verwirf();

    // Depth of the open transaction on that connection (0: none).
    static int gib_tiefe(const CCDataBase* verbindung);

private:
    CCDataBase* fverbindung = nullptr;
    bool fbeteiligt = false;
    bool fbestaetigt = false;
};
