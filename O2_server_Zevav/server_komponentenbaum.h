// The component tree that the server builds from its store for one call of
// gibKBNetze or gibKBStoerungen: years, operators, the optional region and
// site levels, voltage levels and the rows of networks or faults, sent as
// nested MKBTreeItem messages.
#pragma once

#include <QString>
#include <QVariant>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <vector>

class CItemInterface;
class CGGDatensatzBasis;
class CStoerung;
class ServerListViewItem;

namespace o2_zevav {
class MKBTreeItem;
class MVariant;
}  // namespace o2_zevav

// A node; it owns its children (rows included).
class ServerTreeWidgetItem {
public:
    ServerTreeWidgetItem(ServerTreeWidgetItem* eltern, const QString& text, int typ);
    virtual ~ServerTreeWidgetItem();
    ServerTreeWidgetItem(const ServerTreeWidgetItem&) = delete;
    ServerTreeWidgetItem& operator=(const ServerTreeWidgetItem&) = delete;

    ServerTreeWidgetItem* feltern;
    QString ftext;
    int ftyp;
    std::vector<std::unique_ptr<ServerTreeWidgetItem>> fkinder;
    std::vector<ServerListViewItem*> fzeilen;
};

// A row: a child node of its parent that shows one record.
class ServerListViewItem : public ServerTreeWidgetItem {
public:
    ServerListViewItem(ServerTreeWidgetItem* eltern, const QString& text, int typ);

    // Binds the record and fills the columns from it.
    void binde(CItemInterface* datensatz);
    // The columns from the bound record.
    virtual void aktualisiere();
    void setze_spalte(int spalte, const QVariant& wert);

    CItemInterface* fdatensatz = nullptr;
    int fdbid = -1;
    QVariant fletzter_wert;
    std::map<int, QVariant> fspalten;
    // Fault rows only; -1 = not sent.
    int fpruefstatus = -1;

private:
    void spalten_stoerung(const CStoerung& stoerung);
};

// The sort key of the tree.
struct SBaumGruppe {
    uint32_t jahr = 0;
    QString evunummer;
    QString region;
    QString standort;
    int spgruppe = 0;
    int sternpunkt = 0;
    QString netz_nr;

    bool operator<(const SBaumGruppe& andere) const;
};

class ServerKomponentenbaum {
public:
    static constexpr int NETZE = 0;
    static constexpr int STOERUNGEN = 1;

    // darf_lesen: the read right of the calling session for a network id.
    ServerKomponentenbaum(int art, std::set<int> netzfilter, std::function<bool(int netz_id)> darf_lesen);
    virtual ~ServerKomponentenbaum();

    // Builds the tree from the process-wide network or fault list.
    void baue();
    const ServerTreeWidgetItem* gib_wurzel() const { return fwurzel.get(); }
    // The children of the root into the message (the root's own text and
    // type are not sent).
    void schreibe(o2_zevav::MKBTreeItem& wurzel) const;

    // A cell as the protocol carries it.
    static void schreibe_wert(const QVariant& wert, o2_zevav::MVariant& nachricht);

private:
    ServerTreeWidgetItem* knoten(int ebene, const SBaumGruppe& gruppe, ServerTreeWidgetItem* eltern,
                                 const QString& text, int typ);
    ServerTreeWidgetItem* gruppenknoten(const SBaumGruppe& gruppe);
    void platziere_virtuell(CGGDatensatzBasis& netz);
    SBaumGruppe gruppe_von(const CGGDatensatzBasis* netz, const CItemInterface& datensatz) const;
    QString betreibertext(const SBaumGruppe& gruppe) const;
    bool ist_ortsmodus() const { return fstandort || fregion; }

    int fart;
    std::set<int> fnetzfilter;
    std::function<bool(int)> fdarf_lesen;
    std::unique_ptr<ServerTreeWidgetItem> fwurzel;
    // Nodes by level (0 year ... 4 voltage or number node under 20, 5 the
    // number node of the fault tree, 6 a network row) and their key fields.
    std::map<std::pair<int, SBaumGruppe>, ServerTreeWidgetItem*> fregister;
    unsigned fkundenversion = 0;
    bool fstandort = false;
    bool fregion = false;
    bool fnb_name = true;
};
