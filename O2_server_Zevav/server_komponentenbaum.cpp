/*
 * Builds the component tree in memory from the process-wide network or fault list and writes it
 * out as nested protobuf messages. baue() first sorts the records into a map keyed by SBaumGruppe,
 * then walks it in key order, lets gruppenknoten() and knoten() find or create the nodes above
 * each group, and hangs one row per record below them. Virtual networks come last because they
 * look for the row of their mother network. fregister ties a level and a key to its node, so
 * groups with the same upper fields share nodes. schreibe() needs a finished baue() and walks the
 * nodes recursively.
 */
#include "O2_server_Zevav/server_komponentenbaum.h"

#include "foundation/gui/covmisc.h"
#include "foundation/steuer/einstellungswerte.h"
#include "foundation/widgets/czeitvdn.h"
#include "zevav/model/cggdatensatz.h"
#include "zevav/model/cggdatensatzvirtuell.h"
#include "zevav/model/cstoerung.h"
#include "zevav/model/cvdnfehlerort.h"
#include "zevav/model/netzbetreiber.h"
#include "zevav/model/netzliste.h"
#include "zevav/model/stromglobal.h"
#include "zevav/model/vdncodes.h"

#include "o2_zevav_kb.pb.h"

#include <QCoreApplication>
#include <QDate>
#include <QTime>

#include <tuple>

namespace {

// The tree class has no tr() of its own, so the lookup names a fixed translation context.
QString tr_baum(const char* text) { return QCoreApplication::translate("ServerKomponentenbaum", text); }

// Levels of the registry and the key fields each one compares.
enum EEbene : int {
    EBENE_JAHR = 0,
    EBENE_BETREIBER = 1,
    EBENE_REGION = 2,
    EBENE_STANDORT = 3,
    EBENE_SPANNUNG = 4,
    EBENE_NETZNUMMER = 5,
    // Registers rows instead of group nodes, under the complete group key, so that
    // platziere_virtuell() can find the row of a mother network.
    EBENE_NETZZEILE = 6,
};

// Cuts a group key down to the fields that count at one level and leaves the others at their
// defaults. Two groups of 2024 and the same operator but with different voltages thus give the
// same key at EBENE_BETREIBER, and knoten() returns one shared operator node for both.
SBaumGruppe bis_ebene(const SBaumGruppe& g, int ebene)
{
    SBaumGruppe t;
    t.jahr = g.jahr;
    if (ebene >= EBENE_BETREIBER) t.evunummer = g.evunummer;
    if (ebene >= EBENE_REGION) t.region = g.region;
    if (ebene >= EBENE_STANDORT) t.standort = g.standort;
    // Voltage and star point belong to one level: the same voltage with two star points gives two
    // nodes, and the node text names both.
    if (ebene >= EBENE_SPANNUNG) {
        t.spgruppe = g.spgruppe;
        t.sternpunkt = g.sternpunkt;
    }
    if (ebene >= EBENE_NETZNUMMER) t.netz_nr = g.netz_nr;
    return t;
}

// The n-th tab-separated part.
QString tabteil(const QString& text, int n) { return text.section(QLatin1Char('\t'), n, n); }

// Accepts years 1 to 9999 only, and the year is tested before the conversion to QDateTime.
bool ist_gueltige_zeit(const CZeitVDN& zeit)
{
    const int jahr = zeit.gib_jahr();
    return jahr > 0 && jahr <= 9999 && zeit.gib_qdatetime().isValid();
}

}  // namespace

// ---- nodes and rows ----

ServerTreeWidgetItem::ServerTreeWidgetItem(ServerTreeWidgetItem* eltern, const QString& text, int typ)
    : feltern(eltern), ftext(text), ftyp(typ)
{
    // The parent's unique_ptr takes ownership here, so a node with a parent must come from new and
    // must not be deleted by hand. The root has no parent and is owned by whoever creates it, in
    // baue() by fwurzel.
    if (eltern) eltern->fkinder.emplace_back(this);
}

ServerTreeWidgetItem::~ServerTreeWidgetItem() = default;

ServerListViewItem::ServerListViewItem(ServerTreeWidgetItem* eltern, const QString& text, int typ)
    : ServerTreeWidgetItem(eltern, text, typ)
{
    // A second, non-owning list that holds just the rows; the base constructor has already put
    // this row into fkinder.
    if (eltern) eltern->fzeilen.push_back(this);
}

// The record is kept as a plain pointer without ownership, so it must still exist whenever
// aktualisiere() runs again.
void ServerListViewItem::binde(CItemInterface* datensatz)
{
    fdatensatz = datensatz;
    aktualisiere();
}

// A later call for the same column replaces the earlier value. spalten_stoerung() relies on this
// when it first sets a default for column 4 and then refines it.
void ServerListViewItem::setze_spalte(int spalte, const QVariant& wert)
{
    fletzter_wert = wert;
    fspalten[spalte] = wert;
}

void ServerListViewItem::aktualisiere()
{
    if (!fdatensatz) return;
    // A record that is neither a fault nor a network passes both casts and leaves the columns as
    // they are.
    if (auto* stoerung = dynamic_cast<CStoerung*>(fdatensatz)) {
        spalten_stoerung(*stoerung);
        return;
    }
    if (auto* netz = dynamic_cast<CGGDatensatzBasis*>(fdatensatz))
        setze_spalte(2, QString(netz->gib_beschreibung()));
}

// Columns 1 to 4 are filled for every customer version, while columns 5 and up depend on the
// switch. A column that no branch sets has no entry in fspalten and is therefore not sent.
void ServerListViewItem::spalten_stoerung(const CStoerung& s)
{
    const unsigned kunde = gib_ovmisc_kundenversion();
    const int spg = s.schluessel().spgruppe;
    const bool niederspannung = spg == E_SPG_0_4KV;

    const CZeitVDN& ta = s.gib_ta();
    if (ist_gueltige_zeit(ta)) {
        const QDateTime zeit = ta.gib_qdatetime();
        // Date and time are stored as separate QDate and QTime values, which makes schreibe_wert()
        // pick the typed date and time fields of the message.
        setze_spalte(2, zeit.date());
        setze_spalte(3, zeit.time());
    } else {
        // Empty strings instead of no entry: both cells are still sent, as empty text.
        setze_spalte(2, QString());
        setze_spalte(3, QString());
    }

    // Either test is enough for the default "G". Customer version 1 later tests the category
    // alone, so a fault with cause number 90 can still end up with another letter there.
    const bool geplant = s.pruefe_anlass_kategorie() || s.gib_anlass_nr() == 90;
    if (kunde == 33)
        setze_spalte(4, QString(s.gib_kokrs_nr()));
    else
        setze_spalte(4, geplant ? tr_baum("G") : QString());

    const CVDNFehlerort* erster = s.gib_erster_fehlerort();
    switch (kunde) {
    // Column 4 is decided by overwriting. A fault with interruption 0, effect 0 and fault type 2
    // first gets "E"; if it is not VDN-relevant it ends as "B", and if it is relevant, "E" stays
    // unless one of the tests below matches.
    case 1: {
        const int fehlerart = s.gib_fehlerart();
        if (s.gib_unterbrechung() == 0 && (s.gib_auswirkung() == 0 || s.gib_auswirkung() == 19) &&
            (fehlerart >= 0 && fehlerart <= 6 && fehlerart != 5))
            setze_spalte(4, QStringLiteral("E"));
        if (s.ist_vdnrelevant()) {
            // The order of these tests is their priority: "A" beats "G", and "H" or "V" need a
            // first fault location. When none applies, the letter set above remains.
            if (s.gib_auswirkung() == 1 || s.gib_auswirkung() == 3)
                setze_spalte(4, QStringLiteral("A"));
            else if (s.pruefe_anlass_kategorie())
                setze_spalte(4, QStringLiteral("G"));
            else if (erster) {
                // Tested before the voltage, so a low-voltage fault with effect 24 shows "H" and
                // not "V".
                if (s.gib_auswirkung() >= 22 && s.gib_auswirkung() <= 27)
                    setze_spalte(4, QStringLiteral("H"));
                else if (niederspannung || s.gib_unterbrechung() == 1)
                    setze_spalte(4, QStringLiteral("V"));
            }
        } else {
            setze_spalte(4, QStringLiteral("B"));
        }
        // Low voltage joins the part location with the first tab part of gib_undstat(), other
        // voltages join the second tab part of gib_uwsw() with the equipment name. If gib_uwsw()
        // holds no tab, that part is empty and the text starts with the blank.
        if (erster) {
            if (niederspannung)
                setze_spalte(5, QString(erster->gib_teilort()) + QLatin1Char(' ') +
                                    tabteil(erster->gib_undstat(), 0));
            else
                setze_spalte(5, tabteil(erster->gib_uwsw(), 1) + QLatin1Char(' ') +
                                    QString(erster->gib_betriebsmittelname()));
        }
        break;
    }
    case 2:
        if (s.ist_schaltversager()) setze_spalte(5, QStringLiteral("SF"));
        break;
    case 5:
        setze_spalte(5, QString(s.gib_morbrinleitung()));
        break;
    case 6:
        setze_spalte(5, QString(s.gib_userersteaenderung()));
        // The range test relies on the enum values from 110 kV to 380 kV lying next to each other
        // in order. Inside it one key is shown, with gib_suldrakkeyuw() as the fallback for an
        // empty one; outside it two values are joined.
        if (spg >= E_SPG_110KV && spg <= E_SPG_380KV)
            setze_spalte(6, !s.gib_morbrinkeyleitung().isEmpty() ? QString(s.gib_morbrinkeyleitung())
                                                                 : QString(s.gib_suldrakkeyuw()));
        else
            setze_spalte(6, QString(s.gib_suldrakkeyuw()) + QLatin1Char(' ') + QString(s.gib_morbrinleitung()));
        break;
    case 10:
        setze_spalte(5, QString(s.gib_moart()));
        setze_spalte(6, QString(s.gib_mostatus()));
        setze_spalte(7, QString(s.gib_motext()));
        break;
    case 20:
        if (erster) setze_spalte(5, niederspannung ? QString(erster->gib_uwsw()) : QString(erster->gib_ort()));
        break;
    // The count goes into column 6 only when there is at least one supply stage; with none, just
    // "Nein" is written.
    case 24: {
        const auto n = static_cast<int>(s.gib_versorgungsstufen().size());
        if (n > 0) {
            setze_spalte(5, QStringLiteral("Ja"));
            setze_spalte(6, QString::number(n));
        } else {
            setze_spalte(5, QStringLiteral("Nein"));
        }
        break;
    }
    case 36:
        if (erster) setze_spalte(5, QString(erster->gib_ort()));
        setze_spalte(6, QString(s.gib_netzbereich()));
        break;
    case 39:
        setze_spalte(5, QString(s.gib_murvask_meldestelle()));
        break;
    default:
        break;
    }

    // Every status other than 0 and 2 counts as passed. The plain "ok" then needs either a run
    // without database or a closed fault; otherwise the text is "formal ok".
    const int status = s.gib_pruefstatus_vdn();
    QString text;
    if (status == 2)
        text = tr_baum("Fehler");
    else if (status == 0)
        text = tr_baum("ungeprüft");
    else
        text = (!mit_datenbank() || s.ist_closed()) ? tr_baum("ok") : tr_baum("formal ok");
    setze_spalte(1, text);
}

// ---- the tree ----

bool SBaumGruppe::operator<(const SBaumGruppe& b) const
{
    // This order decides the order of the groups in baue() and with it the order of nodes in the
    // message. Texts compare character by character, so network number "10" comes before "9". All
    // fields must take part, because a map treats two keys as equal when neither is less.
    return std::tie(jahr, evunummer, region, standort, spgruppe, sternpunkt, netz_nr) <
           std::tie(b.jahr, b.evunummer, b.region, b.standort, b.spgruppe, b.sternpunkt, b.netz_nr);
}

ServerKomponentenbaum::ServerKomponentenbaum(int art, std::set<int> netzfilter,
                                             std::function<bool(int netz_id)> darf_lesen)
    : fart(art), fnetzfilter(std::move(netzfilter)), fdarf_lesen(std::move(darf_lesen))
{
}

ServerKomponentenbaum::~ServerKomponentenbaum() = default;

SBaumGruppe ServerKomponentenbaum::gruppe_von(const CGGDatensatzBasis* netz, const CItemInterface& datensatz) const
{
    SBaumGruppe g;
    const CSchluessel* k = const_cast<CItemInterface&>(datensatz).gib_item_schluessel();
    // A record without a key keeps the defaults and ends up below a year node with the text "0".
    if (k) {
        g.jahr = k->jahr;
        g.evunummer = k->evunummer;
        g.spgruppe = k->spgruppe;
        g.sternpunkt = k->sternpunkt;
        g.netz_nr = k->netz_nr;
    }
    // Region and site enter the key only when the tree shows such a level. Otherwise two networks
    // differing just in region would get separate voltage nodes with the same text under one
    // operator. Without a network both stay empty.
    if (netz && ist_ortsmodus()) {
        g.region = netz->gib_regionname();
        g.standort = netz->gib_standortname();
    }
    return g;
}

QString ServerKomponentenbaum::betreibertext(const SBaumGruppe& g) const
{
    if (g.spgruppe == E_SPG_ALLE) return g.evunummer;
    // An operator the catalogue does not name keeps its number: a row
    // without a text could not be told from its neighbours.
    if (fkundenversion == 25 || fnb_name) {
        const QString name = gib_katalogtext(CQString(g.evunummer));
        if (!name.trimmed().isEmpty()) return name;
    }
    return g.evunummer;
}

ServerTreeWidgetItem* ServerKomponentenbaum::knoten(int ebene, const SBaumGruppe& gruppe,
                                                    ServerTreeWidgetItem* eltern, const QString& text, int typ)
{
    const auto schluessel = std::make_pair(ebene, bis_ebene(gruppe, ebene));
    const auto it = fregister.find(schluessel);
    // An existing node is returned unchanged, so text, type and parent of this call are ignored.
    // The operator text can differ between groups of one operator, and the group that sorts first
    // decides it.
    if (it != fregister.end()) return it->second;
    auto* neu = new ServerTreeWidgetItem(eltern, text, typ);
    fregister.emplace(schluessel, neu);
    return neu;
}

// The node that takes the rows of the group: the voltage node, or under
// voltage group 20 the network-number node; missing nodes above it are made.
ServerTreeWidgetItem* ServerKomponentenbaum::gruppenknoten(const SBaumGruppe& g)
{
    // Works from the top down, since each call needs the parent that the previous one returned.
    ServerTreeWidgetItem* jahr = knoten(EBENE_JAHR, g, fwurzel.get(), QString::number(g.jahr), 0);
    ServerTreeWidgetItem* betreiber = knoten(EBENE_BETREIBER, g, jahr, betreibertext(g), 1);
    ServerTreeWidgetItem* ort = betreiber;
    if (fregion) {
        // With the region level switched on, the site level is always made below it, whatever
        // fstandort says.
        ServerTreeWidgetItem* region = knoten(EBENE_REGION, g, betreiber, g.region, 5);
        ort = knoten(EBENE_STANDORT, g, region, g.standort, 6);
    } else if (fstandort) {
        ort = knoten(EBENE_STANDORT, g, betreiber, g.standort, 6);
    }
    // Under this voltage group the number node hangs directly on the operator, even when region or
    // site levels are in use.
    if (g.spgruppe == E_SPG_ALLE) return knoten(EBENE_NETZNUMMER, g, betreiber, g.netz_nr, 2);
    const QString spannung =
        QStringLiteral("%1 kV %2")
            .arg(QString(gib_spannung_text(static_cast<ESpannungsgruppe>(g.spgruppe))),
                 QString(gib_sternpunkt_text(static_cast<ESternpunkt>(g.sternpunkt))));
    return knoten(EBENE_SPANNUNG, g, ort, spannung, 2);
}

void ServerKomponentenbaum::baue()
{
    // The register holds plain pointers into the old tree. It has to be emptied along with the
    // root, or knoten() would return destroyed nodes.
    fregister.clear();
    fwurzel = std::make_unique<ServerTreeWidgetItem>(nullptr, QStringLiteral("<root>"), 0);
    // Read once per build and before any record is grouped, because gruppe_von() and
    // gruppenknoten() depend on these values.
    fkundenversion = gib_ovmisc_kundenversion();
    fstandort = verwendet_standort();
    fregion = verwendet_region();
    // Any answer other than E_NEIN switches the operator names on.
    fnb_name = gib_ebool_einstellung("/Orvesta/NBname_im_Baum") != E_NEIN;

    // An empty filter lets every network through.
    const auto im_filter = [this](int id) { return fnetzfilter.empty() || fnetzfilter.count(id) > 0; };
    // Without a callback every network counts as readable.
    const auto darf = [this](int id) { return !fdarf_lesen || fdarf_lesen(id); };

    // Collecting first makes the nodes appear in key order rather than list order; within one
    // group the records keep the order of the list.
    std::map<SBaumGruppe, std::vector<CItemInterface*>> gruppen;
    std::vector<CGGDatensatzBasis*> virtuelle;
    if (fart == NETZE) {
        for (const CNetzZeiger& netz : gib_netzliste()) {
            if (!netz) continue;
            if (auto* virtuell = dynamic_cast<CGGDatensatzVirtuell*>(netz.get())) {
                // The read right is asked for the mother network when its id is 0 or more,
                // otherwise for the virtual network itself.
                if (darf(virtuell->gib_mutternetz_id() >= 0 ? virtuell->gib_mutternetz_id()
                                                           : virtuell->gib_iddatenbank()))
                    virtuelle.push_back(netz.get());
                continue;
            }
            if (!dynamic_cast<CGGDatensatz*>(netz.get())) continue;
            const int id = netz->gib_iddatenbank();
            if (!im_filter(id) || !darf(id)) continue;
            gruppen[gruppe_von(netz.get(), *netz)].push_back(netz.get());
        }
    } else {
        for (CStoerung* stoerung : gib_alle_stoerungen()) {
            if (!stoerung) continue;
            const CGGDatensatzBasis* netz = stoerung->gib_netz_adresse();
            // Both checks need a network id, so they run only for a fault that has a network.
            if (netz) {
                const int id = netz->gib_iddatenbank();
                if (!im_filter(id) || !darf(id)) continue;
            }
            gruppen[gruppe_von(netz, *stoerung)].push_back(stoerung);
        }
    }

    for (const auto& [g, datensaetze] : gruppen) {
        ServerTreeWidgetItem* ziel = gruppenknoten(g);
        if (g.spgruppe == E_SPG_ALLE) {
            for (CItemInterface* d : datensaetze) {
                auto* zeile = new ServerListViewItem(ziel, QString(d->gib_item_text()), 4);
                zeile->binde(d);
                zeile->fdbid = d->gib_item_id();
                // This branch serves networks and faults alike, hence the cast; a network row
                // keeps -1.
                if (auto* s = dynamic_cast<CStoerung*>(d)) zeile->fpruefstatus = s->gib_pruefstatus_vdn();
                // emplace() keeps the first entry, so when several networks share one key, virtual
                // networks go below the first of them.
                if (fart == NETZE) fregister.emplace(std::make_pair(int(EBENE_NETZZEILE), g), zeile);
            }
            continue;
        }
        if (fart == NETZE) {
            for (CItemInterface* d : datensaetze) {
                // Network rows sit directly on the voltage node, without a number node between
                // them.
                auto* zeile = new ServerListViewItem(ziel, QString(d->gib_item_text()), 3);
                zeile->binde(d);
                zeile->fdbid = d->gib_item_id();
                fregister.emplace(std::make_pair(int(EBENE_NETZZEILE), g), zeile);
            }
        } else if (fkundenversion == 5) {
            // For customer version 5 the fault rows hang directly on the voltage node and carry
            // neither a database id nor a check status; the status text in column 1 is still
            // filled by binde().
            for (CItemInterface* d : datensaetze)
                (new ServerListViewItem(ziel, QString(d->gib_item_text()), 4))->binde(d);
        } else {
            ServerTreeWidgetItem* nummer = knoten(EBENE_NETZNUMMER, g, ziel, g.netz_nr, 3);
            for (CItemInterface* d : datensaetze) {
                auto* zeile = new ServerListViewItem(nummer, QString(d->gib_item_text()), 4);
                zeile->binde(d);
                zeile->fdbid = d->gib_item_id();
                // The static cast holds because outside NETZE the groups contain nothing but
                // faults.
                zeile->fpruefstatus = static_cast<CStoerung*>(d)->gib_pruefstatus_vdn();
            }
        }
    }

    // Must follow the loop above, which registers the rows that the virtual networks are placed
    // under.
    for (CGGDatensatzBasis* netz : virtuelle)
        platziere_virtuell(*netz);
}

// A virtual network goes below the row of its mother network; without that
// row below the mother's group node, made when missing.
void ServerKomponentenbaum::platziere_virtuell(CGGDatensatzBasis& netz)
{
    auto* virtuell = dynamic_cast<CGGDatensatzVirtuell*>(&netz);
    const std::shared_ptr<CGGDatensatz> mutter = virtuell ? virtuell->gib_mutternetz() : nullptr;
    // With a mother network the key comes from her, so it equals the one her row was registered
    // with; without one the virtual network's own key decides.
    const SBaumGruppe g = mutter ? gruppe_von(mutter.get(), *mutter) : gruppe_von(&netz, netz);
    ServerTreeWidgetItem* eltern = nullptr;
    const auto it = fregister.find(std::make_pair(int(EBENE_NETZZEILE), g));
    if (it != fregister.end())
        eltern = it->second;
    else
        eltern = gruppenknoten(g);
    // The parent may itself be a row, so rows can have children in this tree.
    auto* zeile = new ServerListViewItem(eltern, QString(netz.gib_item_text()), 4);
    zeile->binde(&netz);
    zeile->fdbid = netz.gib_iddatenbank();
}

void ServerKomponentenbaum::schreibe_wert(const QVariant& wert, o2_zevav::MVariant& n)
{
    switch (static_cast<QMetaType::Type>(wert.userType())) {
    case QMetaType::QDate: {
        const QDate d = wert.toDate();
        auto* m = n.mutable_dateval();
        m->set_year(static_cast<uint32_t>(d.year()));
        m->set_month(static_cast<uint32_t>(d.month()));
        m->set_day(static_cast<uint32_t>(d.day()));
        return;
    }
    case QMetaType::QTime: {
        // An invalid QTime would give -1 and wrap around in the casts; ist_gueltige_zeit() keeps
        // such values out of the fault columns.
        const QTime t = wert.toTime();
        auto* m = n.mutable_timeofdayval();
        m->set_hour(static_cast<uint32_t>(t.hour()));
        m->set_min(static_cast<uint32_t>(t.minute()));
        m->set_sec(static_cast<uint32_t>(t.second()));
        return;
    }
    case QMetaType::QDateTime:
        // Counts seconds since 1970 in UTC; fractions of a second are dropped.
        n.mutable_tsval()->set_seconds(wert.toDateTime().toSecsSinceEpoch());
        return;
    default:
        // Everything else travels as text, and a variant without a value becomes an empty string.
        n.set_strval(wert.toString().toStdString());
        return;
    }
}

namespace {

void schreibe_knoten(const ServerTreeWidgetItem& knoten, o2_zevav::MKBTreeItem& nachricht)
{
    for (const auto& kind : knoten.fkinder) {
        o2_zevav::MKBTreeItem* k = nachricht.add_children();
        k->set_type(kind->ftyp);
        k->set_text(kind->ftext.toStdString());
        // A row carries its own list item (its record), a group node none.
        if (const auto* zeile = dynamic_cast<const ServerListViewItem*>(kind.get())) {
            o2_zevav::MKBListItem* item = k->add_items();
            item->set_label(zeile->ftext.toStdString());
            // Negative means not set and is left out, while 0 is written like any other id.
            if (zeile->fdbid >= 0) item->set_dbid(zeile->fdbid);
            if (zeile->fpruefstatus >= 0) item->set_pruefstat(zeile->fpruefstatus);
            for (const auto& [spalte, wert] : zeile->fspalten) {
                // Only columns from 1 up go into the data; the row's own text is already sent as
                // the label.
                if (spalte <= 0) continue;
                ServerKomponentenbaum::schreibe_wert(wert, (*item->mutable_data())[spalte]);
            }
        }
        // Rows are descended into as well, which is how virtual networks below a network row get
        // into the message.
        schreibe_knoten(*kind, *k);
    }
}

}  // namespace

void ServerKomponentenbaum::schreibe(o2_zevav::MKBTreeItem& wurzel) const
{
    // Before the first baue() there is no root, and the message stays as it was.
    if (fwurzel) schreibe_knoten(*fwurzel, wurzel);
}
