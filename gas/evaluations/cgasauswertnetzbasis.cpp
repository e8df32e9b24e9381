/*
 * Supplies the choice lists, run preparation, column queries and row delivery for evaluations that
 * mix catalogue and status columns. A derived constructor fills ergall, erg_all and
 * fstatusspalten_start before it calls baue_auswahl; its run calls bereite_lauf_vor before it
 * fills fzellen. The heading, format and tag queries turn a checked position into a column id, and
 * gas_netzzellen tells the two column kinds apart by fstatusspalten_start. Rows are delivered
 * through the one iterator fzeile, so a run that clears fzellen has to reset it.
 */
#include "gas/evaluations/cgasauswertnetzbasis.h"

#include "gas/evaluations/cgasauswertnetz_zellen.h"
#include "gas/model/cgasmisc.h"

ORV_KLASSE_DEF(CGasAuswertNetzBasis, CGasAuswertungen)

CGasAuswertNetzBasis::CGasAuswertNetzBasis(QObject* parent, const CQString& name) : CGasAuswertungen(parent, name)
{
}

CGasAuswertNetzBasis::~CGasAuswertNetzBasis() = default;

void CGasAuswertNetzBasis::baue_auswahl(bool mit_druckstufe)
{
    baue_aktive_varianten();
    loesche_auswahl_zwei();
    // The ids are read back later: bereite_lauf_vor asks for 0 and gib_exportmerker for 3, so both
    // places must change together.
    for (int id : {0, 3}) setze_auswahl_zwei(CGasmisc::gib_settingtext(id), false, id, 0, CQString(), CQString());
    loesche_auswahl();
    for (int id : {2, 1, 5}) setze_auswahl(CGasmisc::gib_variablentitel(id), false, id, 0, CQString(), CQString());
    if (mit_druckstufe) setze_auswahl(CGasmisc::gib_variablentitel(4), true, 4, 0, CQString(), CQString());
    loesche_zaehler();
    num_of_colums = 0;
    num_of_rows = 0;
    start_summe_col = var_col;
}

bool CGasAuswertNetzBasis::bereite_lauf_vor()
{
    const bool seq = ist_filter_kennung_gewaehlt(0);
    // No sums over the steps of a sequence. Set here, not through
    // setze_summiere: this runs on the worker, away from the result table.
    b_summiere = !seq;
    bildesummen = !seq;
    CGasAuswertSchluessel vorlage;
    // Only the returned filter record is kept; the template itself is local and ends with this
    // call.
    ffiltersatz = baue_schluesselvorlage(vorlage, seq);
    baue_spalten();
    return seq;
}

CQString CGasAuswertNetzBasis::gib_spaltentitel_id(unsigned spalten_id)
{
    return gas_netzzellen::gib_spaltentitel(aktuelle_auswertung, spalten_id,
                                            static_cast<unsigned>(fstatusspalten_start));
}

CQString CGasAuswertNetzBasis::gib_statusspalte_titel(int spalten_id)
{
    return gas_netzzellen::gib_statusspalte_titel(static_cast<unsigned>(spalten_id),
                                                  static_cast<unsigned>(fstatusspalten_start));
}

CQString CGasAuswertNetzBasis::gib_aktive_ueberschrift(int i)
{
    if (i < 0 || i >= erg_col || i >= erg_typ.size()) return CQString("???");
    return gib_spaltentitel_id(static_cast<unsigned>(erg_typ[i]));
}

CQString CGasAuswertNetzBasis::gib_ergebnisueberschrift(int i)
{
    // Here i counts in the offered list ergall; the same i can mean another column in erg_typ.
    if (i < 0 || i >= erg_all || i >= ergall.size()) return CQString("???");
    return gib_spaltentitel_id(static_cast<unsigned>(ergall[i].first));
}

int CGasAuswertNetzBasis::gib_aktives_format(int i)
{
    if (i < 0 || i >= erg_col || i >= erg_typ.size()) return 0;
    return gas_netzzellen::gib_spaltenformat(static_cast<unsigned>(erg_typ[i]),
                                             static_cast<unsigned>(fstatusspalten_start));
}

CQString CGasAuswertNetzBasis::gib_ergebnisvariable(int i)
{
    if (i < 0 || i >= erg_all || i >= ergall.size()) return CQString("???");
    return gas_netzzellen::gib_spaltentag(static_cast<unsigned>(ergall[i].first),
                                          static_cast<unsigned>(fstatusspalten_start));
}

bool CGasAuswertNetzBasis::ist_summierbar(int i)
{
    // b_summiere is false after a "SEQ" run was prepared, so then no column is summable.
    if (i < 0 || i >= erg_col || i >= erg_typ.size() || !b_summiere) return false;
    return CGasmisc::ist_summierbar(static_cast<unsigned>(erg_typ[i]));
}

bool CGasAuswertNetzBasis::gib_exportmerker() { return ist_filter_kennung_gewaehlt(3); }

bool CGasAuswertNetzBasis::erste_zeile() { return gas_netzzellen::liefere_erste_zeile(*this, fzeile); }

bool CGasAuswertNetzBasis::naechste_zeile() { return gas_netzzellen::liefere_naechste_zeile(*this, fzeile); }

bool CGasAuswertNetzBasis::fuelle_zeile()
{
    gas_netzzellen::fuelle_werte(*this, fzeile);
    return true;
}
