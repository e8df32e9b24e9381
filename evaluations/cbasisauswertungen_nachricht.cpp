// The evaluation object as the part basis of the evaluation service's
// request and answer.
#include "evaluations/cbasisauswertungen.h"
#include "evaluations/auswertungswert_nachricht.h"

#include "o2_zevav_auswertung.pb.h"

#include <algorithm>
#include <initializer_list>

namespace {

std::string utf8(const QString& text)
{
    // Qt converts to UTF-8 here, the encoding that protobuf string fields require; text() is the
    // way back.
    return text.toStdString();
}

CQString text(const std::string& utf8_text)
{
    return CQString(QString::fromStdString(utf8_text));
}

template <typename Feld>
void schreibe_texte(const QVector<CQString>& liste, Feld* feld)
{
    // Appends without clearing the field first, as the other writing helpers do too. They rely on
    // rpcSerialize having emptied the message.
    for (const CQString& t : liste) feld->Add(utf8(t));
}

template <typename Feld>
QVector<CQString> lese_texte(const Feld& feld)
{
    // Builds a new list, so assigning the result replaces the old content completely; an empty
    // field gives an empty list.
    QVector<CQString> liste;
    liste.reserve(feld.size());
    for (const std::string& t : feld) liste.append(text(t));
    return liste;
}

template <typename T, typename Feld>
void schreibe_werte(const QVector<T>& liste, Feld* feld)
{
    for (const T& w : liste) feld->Add(w);
}

template <typename T, typename Feld>
QVector<T> lese_werte(const Feld& feld)
{
    // The target type is named by the caller because the field's element type can differ from the
    // member's, for example unsigned in the message and int in the object.
    QVector<T> liste;
    liste.reserve(feld.size());
    for (const auto& w : feld) liste.append(static_cast<T>(w));
    return liste;
}

template <typename Feld>
void schreibe_listen(const QVector<QStringList>& listen, Feld* feld)
{
    // Each inner list gets a message of its own, even when it is empty. Skipping empty ones would
    // shift the choices against the other lists of the block, where index i has to mean the same
    // setting.
    for (const QStringList& l : listen) {
        // Add returns an element that belongs to the field, so the pointer must not be deleted.
        o2_zevav::MStringList* ziel = feld->Add();
        for (const QString& t : l) ziel->add_sl(utf8(t));
    }
}

template <typename Feld>
QVector<QStringList> lese_listen(const Feld& feld)
{
    // Restores one inner list per message, including empty ones, so the number of entries matches
    // what schreibe_listen wrote.
    QVector<QStringList> listen;
    listen.reserve(feld.size());
    for (const o2_zevav::MStringList& l : feld) {
        QStringList liste;
        for (const std::string& t : l.sl()) liste.append(QString::fromStdString(t));
        listen.append(liste);
    }
    return listen;
}

template <typename Feld>
void schreibe_ergebnisse(const QVector<CBasisAuswertungen::Ergebnis>& liste, Feld* feld)
{
    // The order of the pairs is kept, and it matters: uebernehme_konfiguration puts the active
    // result columns first, in their configured order.
    for (const CBasisAuswertungen::Ergebnis& e : liste) {
        o2_zevav::MErgall* ziel = feld->Add();
        ziel->set_key(static_cast<uint32_t>(e.first));
        ziel->set_value(e.second);
    }
}

template <typename Feld>
QVector<CBasisAuswertungen::Ergebnis> lese_ergebnisse(const Feld& feld)
{
    // The pairs are read as a sequence and not as a map, so their order and any repeated keys
    // survive.
    QVector<CBasisAuswertungen::Ergebnis> liste;
    liste.reserve(feld.size());
    for (const o2_zevav::MErgall& e : feld)
        liste.append(CBasisAuswertungen::Ergebnis(static_cast<int>(e.key()), e.value()));
    return liste;
}

// A count never exceeds the lengths of the lists it counts, nor drops below 0.
int begrenze(int anzahl, std::initializer_list<int> laengen)
{
    // A count of 5 with the lengths 4 and 6 becomes 4, and a count of -1 becomes 0. The shortest
    // list decides, because an index below the count has to be valid in each of them.
    int grenze = anzahl;
    for (int l : laengen) grenze = std::min(grenze, l);
    return std::max(grenze, 0);
}

}  // namespace

void CBasisAuswertungen::rpcSerialize(o2_zevav::MAuswertungAnfrage* anfrage)
{
    // Without a request there is nothing to fill, and the object itself is not changed by writing.
    if (!anfrage) return;
    o2_zevav::MBasisAuswertungen* b = anfrage->mutable_basis();
    // A request written before (the server writes its result into the
    // request it received) must not keep its old list entries.
    b->Clear();
    // A member that is to survive the round trip has to be written here and read in
    // rpcDeserialize; reading assigns each field it covers, so one written nowhere would come back
    // as the field's default.
    b->set_sauswertungsname(utf8(sauswertungsname));
    b->set_auswerteevu(utf8(auswerteevu));
    b->set_fsja(utf8(fsja));
    b->set_fsnein(utf8(fsnein));
    b->set_fspace(utf8(fspace));
    b->set_fehlertext(utf8(fehlertext));
    b->set_auswertejahr(auswertejahr);
    b->set_auswertespg(auswertespg);
    // The counts are sent beside the lists they belong to, and the reading side limits them to the
    // lengths that really arrived.
    b->set_erg_all_anz(erg_all);
    b->set_erg_col(erg_col);
    b->set_var_col(var_col);
    b->set_act_row(act_row);
    b->set_num_of_colums(num_of_colums);
    b->set_num_of_rows(num_of_rows);
    b->set_start_summe_col(start_summe_col);
    b->set_fbreite_einstellungen(fbreite_einstellungen);
    b->set_b_fehler(b_fehler);
    schreibe_ergebnisse(ergall, b->mutable_ergall());
    schreibe_ergebnisse(ergall_base, b->mutable_ergall_base());
    // The message carries these kinds as unsigned numbers; rpcDeserialize casts them back to int.
    for (int t : type_vector) b->add_type_vector(static_cast<uint32_t>(t));
    for (int t : erg_typ) b->add_erg_typ(static_cast<uint32_t>(t));
    for (int t : var_typ) b->add_var_typ(static_cast<uint32_t>(t));
    // In columns of the table's width, so that each holds values of one kind.
    schreibe_werttabelle(value_vector, num_of_colums, *b->mutable_value_vector());
    schreibe_texte(name_vector, b->mutable_name_vector());
    schreibe_texte(info_vector, b->mutable_info_vector());
    schreibe_werte(farb_vector, b->mutable_farb_vector());
    schreibe_werte(precision_vector, b->mutable_precision_vector());
    schreibe_werte(bsumme_vector, b->mutable_bsumme_vector());
    schreibe_werte(combo_such_vector, b->mutable_combo_such_vector());
    b->set_b_aw_seq(b_aw_seq);
    b->set_aktuelle_auswertung(aktuelle_auswertung);
    b->set_fawmode(fawmode);
    b->set_b_vari_jahr(b_vari_jahr);
    b->set_b_filter(b_filter);
    b->set_bildesummen(bildesummen);
    b->set_b_summiere(b_summiere);

    // The variation block: the count first, then its parallel lists, all of them in full length.
    // Position i in each field describes the same variation, so the lists must be sent unfiltered
    // and in their stored order.
    b->set_num_of_variation(num_of_variation);
    schreibe_texte(name_variation_vector, b->mutable_name_variation_vector());
    schreibe_texte(label_variation_vector, b->mutable_label_variation_vector());
    schreibe_texte(buttname_variation_vector, b->mutable_buttname_variation_vector());
    schreibe_werte(checked_variation_vector, b->mutable_checked_variation_vector());
    schreibe_werte(button_variation_vector, b->mutable_button_variation_vector());
    schreibe_werte(checked_buttvariation_vector, b->mutable_checked_buttvariation_vector());
    schreibe_werte(disabled_variation_vector, b->mutable_disabled_variation_vector());
    schreibe_listen(combo_variation_vector, b->mutable_combo_variation_vector());
    schreibe_werte(type_variation_vector, b->mutable_type_variation_vector());
    schreibe_werte(class_variation_vector, b->mutable_class_variation_vector());
    schreibe_texte(ToolTip_variation_vector, b->mutable_tooltip_variation_vector());

    // The filter block follows the same pattern. The search keys in combo_such_vector are not part
    // of it and were written with the general lists above.
    b->set_num_of_settings(num_of_settings);
    schreibe_texte(name_settings_vector, b->mutable_name_settings_vector());
    schreibe_texte(label_settings_vector, b->mutable_label_settings_vector());
    schreibe_texte(buttname_settings_vector, b->mutable_buttname_settings_vector());
    schreibe_werte(checked_settings_vector, b->mutable_checked_settings_vector());
    schreibe_werte(button_settings_vector, b->mutable_button_settings_vector());
    schreibe_werte(checked_buttsettings_vector, b->mutable_checked_buttsettings_vector());
    schreibe_werte(disabled_settings_vector, b->mutable_disabled_settings_vector());
    schreibe_listen(combo_settings_vector, b->mutable_combo_settings_vector());
    schreibe_werte(type_settings_vector, b->mutable_type_settings_vector());
    schreibe_werte(class_settings_vector, b->mutable_class_settings_vector());
    schreibe_texte(ToolTip_settings_vector, b->mutable_tooltip_settings_vector());

    // Each message becomes a key and value pair, in the order in which it was recorded.
    for (const Fehlermeldung& m : fehlermeldungen) {
        o2_zevav::MStringPair* paar = b->add_fehlermeldungen();
        paar->set_key(utf8(m.first));
        paar->set_value(utf8(m.second));
    }
}

void CBasisAuswertungen::rpcDeserialize(const o2_zevav::MAuswertungAntwort& antwort)
{
    // An absent part reads as the empty default message.
    const o2_zevav::MBasisAuswertungen& b = antwort.anfrage().basis();
    // Nothing of the old state is merged: each member read here is overwritten, so with an empty
    // default message the texts and lists end up empty.
    sauswertungsname = text(b.sauswertungsname());
    auswerteevu = text(b.auswerteevu());
    fsja = text(b.fsja());
    fsnein = text(b.fsnein());
    fspace = text(b.fspace());
    fehlertext = text(b.fehlertext());
    auswertejahr = b.auswertejahr();
    auswertespg = b.auswertespg();
    act_row = b.act_row();
    num_of_rows = b.num_of_rows();
    start_summe_col = b.start_summe_col();
    fbreite_einstellungen = b.fbreite_einstellungen();
    b_fehler = b.b_fehler();
    ergall = lese_ergebnisse(b.ergall());
    ergall_base = lese_ergebnisse(b.ergall_base());
    type_vector = lese_werte<int>(b.type_vector());
    erg_typ = lese_werte<int>(b.erg_typ());
    var_typ = lese_werte<int>(b.var_typ());
    // The values come back through the counterpart of schreibe_werttabelle, which fills
    // value_vector directly instead of returning a list.
    lies_werttabelle(b.value_vector(), value_vector);
    name_vector = lese_texte(b.name_vector());
    info_vector = lese_texte(b.info_vector());
    farb_vector = lese_werte<int>(b.farb_vector());
    precision_vector = lese_werte<int>(b.precision_vector());
    bsumme_vector = lese_werte<bool>(b.bsumme_vector());
    combo_such_vector = lese_werte<int>(b.combo_such_vector());
    aktuelle_auswertung = b.aktuelle_auswertung();
    fawmode = b.fawmode();
    b_vari_jahr = b.b_vari_jahr();
    b_filter = b.b_filter();
    bildesummen = b.bildesummen();
    b_summiere = b.b_summiere();

    // The lists are taken over as they arrive, even if their lengths differ. Until
    // num_of_variation is set at the end, the old count is still in place, so the block should not
    // be used in between.
    name_variation_vector = lese_texte(b.name_variation_vector());
    label_variation_vector = lese_texte(b.label_variation_vector());
    buttname_variation_vector = lese_texte(b.buttname_variation_vector());
    checked_variation_vector = lese_werte<bool>(b.checked_variation_vector());
    button_variation_vector = lese_werte<bool>(b.button_variation_vector());
    checked_buttvariation_vector = lese_werte<bool>(b.checked_buttvariation_vector());
    disabled_variation_vector = lese_werte<bool>(b.disabled_variation_vector());
    combo_variation_vector = lese_listen(b.combo_variation_vector());
    type_variation_vector = lese_werte<int>(b.type_variation_vector());
    class_variation_vector = lese_werte<unsigned int>(b.class_variation_vector());
    ToolTip_variation_vector = lese_texte(b.tooltip_variation_vector());

    // The same holds for the filter lists and num_of_settings.
    name_settings_vector = lese_texte(b.name_settings_vector());
    label_settings_vector = lese_texte(b.label_settings_vector());
    buttname_settings_vector = lese_texte(b.buttname_settings_vector());
    checked_settings_vector = lese_werte<bool>(b.checked_settings_vector());
    button_settings_vector = lese_werte<bool>(b.button_settings_vector());
    checked_buttsettings_vector = lese_werte<bool>(b.checked_buttsettings_vector());
    disabled_settings_vector = lese_werte<bool>(b.disabled_settings_vector());
    combo_settings_vector = lese_listen(b.combo_settings_vector());
    type_settings_vector = lese_werte<int>(b.type_settings_vector());
    class_settings_vector = lese_werte<unsigned int>(b.class_settings_vector());
    ToolTip_settings_vector = lese_texte(b.tooltip_settings_vector());

    // Cleared first because the loop appends; otherwise messages from an earlier answer would stay
    // and pile up.
    fehlermeldungen.clear();
    for (const o2_zevav::MStringPair& m : b.fehlermeldungen())
        fehlermeldungen.append(Fehlermeldung(QString::fromStdString(m.key()), QString::fromStdString(m.value())));

    // Counts from the message may disagree with its lists.
    erg_all = begrenze(b.erg_all_anz(), {ergall.size()});
    erg_col = begrenze(b.erg_col(), {erg_typ.size()});
    var_col = begrenze(b.var_col(), {var_typ.size()});
    num_of_colums = begrenze(b.num_of_colums(), {name_vector.size()});
    // All lists of the block take part, so one short list shortens the whole block. If ten lists
    // have 3 entries and the tooltips only 2, the count becomes 2 and the third variation is no
    // longer reachable through the accessors.
    num_of_variation = begrenze(
        b.num_of_variation(),
        {name_variation_vector.size(), label_variation_vector.size(), buttname_variation_vector.size(),
         checked_variation_vector.size(), button_variation_vector.size(), checked_buttvariation_vector.size(),
         disabled_variation_vector.size(), combo_variation_vector.size(), type_variation_vector.size(),
         class_variation_vector.size(), ToolTip_variation_vector.size()});
    // A list added to the filter block has to be added here as well, or a shorter one would not
    // lower the count.
    num_of_settings = begrenze(
        b.num_of_settings(),
        {name_settings_vector.size(), label_settings_vector.size(), buttname_settings_vector.size(),
         checked_settings_vector.size(), button_settings_vector.size(), checked_buttsettings_vector.size(),
         disabled_settings_vector.size(), combo_settings_vector.size(), type_settings_vector.size(),
         class_settings_vector.size(), ToolTip_settings_vector.size()});
    // b_aw_seq keeps its value.
}

bool CBasisAuswertungen::rechnet_lokal() const { return false; }

// Returns false without touching any state, which agrees with the answer of rechnet_lokal.
bool CBasisAuswertungen::berechne_lokal() { return false; }
