/*
 * Builds the panel on which the user picks year, operator, voltage group, settings and
 * differentiations of an evaluation. setze_auswertung fills the three fixed selectors and lets
 * baue_zeilen generate a grid row per setting and per variation, with widgets chosen by the row's
 * type. Row i of the spalte vectors belongs to entry i of the evaluation; the slots rely on this
 * to find the entry behind a widget, write the new value into the evaluation and emit a change
 * signal. The values live in the evaluation, and filling the selectors can correct a stored choice
 * that is not on offer.
 */
#include "evaluations/cbasisauswertungeinstellungen.h"

#include "evaluations/causwahl_mitfilter.h"
#include "evaluations/cbasisauswertungen.h"
#include "evaluations/cbasisawinterface.h"
#include "evaluations/einstellungswidgets.h"

#include "foundation/gui/covmisc.h"
#include "foundation/shell/ccombobutton.h"
#include "foundation/steuer/einstellungswerte.h"
#include "foundation/widgets/ccombobox.h"

#include <QCheckBox>
#include <QDebug>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QSpacerItem>

// One of the two kinds of generated rows and its descriptor operations.
struct CBasisAuswertungEinstellungen::Art {
    // true sends the calls below to the filter functions of the evaluation, false to its variation
    // functions, so the row code exists once for both kinds.
    bool settings;
    // Not owned and possibly null; baue_zeilen and zeilen_anzahl test it before they use the other
    // operations.
    CBasisAuswertungen* a;

    int anzahl() const { return settings ? a->num_of_settings : a->num_of_variation; }
    QString name(int i) const { return settings ? a->gib_filtername(i, false) : a->gib_variationsname(i, false); }
    QString label(int i) const { return settings ? a->gib_filterlabel(i) : a->gib_variationslabel(i); }
    QString tipp(int i) const { return settings ? a->gib_filtertipp(i) : a->gib_variationstipp(i); }
    int typ(int i) const
    {
        return static_cast<int>(settings ? a->gib_filterart(i) : a->gib_variationsart(i));
    }
    unsigned kennung(int i) const
    {
        return static_cast<unsigned>(settings ? a->gib_filterkennung(i) : a->gib_variationskennung(i));
    }
    bool gewaehlt(int i) const { return settings ? a->ist_filter_gewaehlt(i) : a->ist_variation_gewaehlt(i); }
    bool setze_gewaehlt(int i, bool b) const
    {
        return settings ? a->setze_filter_gewaehlt(i, b) : a->setze_variation_gewaehlt(i, b);
    }
    bool zeigt_wert(int i) const { return settings ? a->zeigt_filter_wert(i) : a->zeigt_variation_wert(i); }
    void setze_zeigt_wert(int i, bool b) const
    {
        if (settings)
            a->setze_filter_zeigt_wert(i, b);
        else
            a->setze_variation_zeigt_wert(i, b);
    }
    bool gesperrt(int i) const { return settings ? a->ist_filter_gesperrt(i) : a->ist_variation_gesperrt(i); }
    QStringList liste(int i) const { return settings ? a->gib_filterliste(i) : a->gib_variationsliste(i); }
    QString wert(int i) const { return settings ? a->gib_filterwert(i) : a->gib_variationswert(i); }
    // For text taken as it stands, from input fields and from lists of type 16; waehle below is
    // for the other list picks and for combos.
    void setze_direkt(int i, const QString& t) const
    {
        if (settings)
            a->setze_filtertext(i, CQString(t));
        else
            a->setze_variationswert_an(i, CQString(t));
    }
    void waehle(int i, const QString& t) const
    {
        if (settings)
            a->waehle_filterwert(i, CQString(t));
        else
            a->waehle_variationswert(i, CQString(t));
    }
};

namespace {

void setze_abstaende(QGridLayout* layout)
{
    layout->setSpacing(gib_layout_abstand());
    layout->setContentsMargins(gib_layout_rand(), gib_layout_rand(), gib_layout_rand(), gib_layout_rand());
}

}  // namespace

CBasisAuswertungEinstellungen::CBasisAuswertungEinstellungen(QWidget* parent, const CQString& name,
                                                             Qt::WindowFlags fl)
    : CWidget(parent, name, fl)
{
    fscrollen = einstellung_ist_ja("/Privat/scrollen_auswertung");
    // Parent of all three groups: the panel itself or, with scrolling, the content widget of the
    // scroll area.
    QWidget* traeger = this;
    if (fscrollen) {
        auto* mainlayout = new QGridLayout(this);
        mainlayout->setObjectName(QStringLiteral("mainlayout"));
        mainlayout->setSpacing(1);
        mainlayout->setContentsMargins(1, 1, 1, 1);
        fAuswertungEinstellungenView = new QScrollArea(this);
        fAuswertungEinstellungenView->setObjectName(QStringLiteral("fAuswertungEinstellungenView"));
        // Lets the content follow the width of the view. The horizontal bar is switched off, so
        // content that kept its own size could be cut off with no way to scroll to it.
        fAuswertungEinstellungenView->setWidgetResizable(true);
        fAuswertungEinstellungenView->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        fAuswertungEinstellungenView->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        scrollAreaWidgetContents = new QWidget();
        scrollAreaWidgetContents->setObjectName(QStringLiteral("scrollAreaWidgetContents"));
        fAuswertungEinstellungenView->setWidget(scrollAreaWidgetContents);
        mainlayout->addWidget(fAuswertungEinstellungenView, 0, 0);
        traeger = scrollAreaWidgetContents;
    }
    AuswertungEinstellungenLayout = new QGridLayout(traeger);
    AuswertungEinstellungenLayout->setObjectName(QStringLiteral("AuswertungEinstellungenLayout"));
    setze_abstaende(AuswertungEinstellungenLayout);

    groupBox = new QGroupBox(traeger);
    groupBox->setObjectName(QStringLiteral("groupBox"));
    groupAuswertungLayout = new QGridLayout(groupBox);
    groupAuswertungLayout->setObjectName(QStringLiteral("groupAuswertungLayout"));
    groupAuswertungLayout->setAlignment(Qt::AlignBottom);
    setze_abstaende(groupAuswertungLayout);
    fauswertungCombo = new CComboBox(false, groupBox, QStringLiteral("fauswertungCombo"));
    groupAuswertungLayout->addWidget(fauswertungCombo, 0, 0);
    fspaltenButton = new QPushButton(groupBox);
    fspaltenButton->setObjectName(QStringLiteral("fspaltenButton"));
    groupAuswertungLayout->addWidget(fspaltenButton, 1, 0);
    AuswertungEinstellungenLayout->addWidget(groupBox, 0, 0);

    settingBox = new QGroupBox(traeger);
    settingBox->setObjectName(QStringLiteral("settingBox"));
    groupSettingLayout = new QGridLayout(settingBox);
    groupSettingLayout->setObjectName(QStringLiteral("groupSettingLayout"));
    groupSettingLayout->setAlignment(Qt::AlignTop);
    setze_abstaende(groupSettingLayout);
    // Counts the fixed rows of settingBox. After year, operator and voltage group it is 3, and
    // baue_zeilen places its rows below that.
    fzeilen = 0;
    fjahrLabel = new QLabel(settingBox);
    fjahrLabel->setObjectName(QStringLiteral("fjahrLabel"));
    fjahrCombo = new CComboBox(false, settingBox, QStringLiteral("fjahrCombo"));
    groupSettingLayout->addWidget(fjahrLabel, fzeilen, 0);
    groupSettingLayout->addWidget(fjahrCombo, fzeilen, 1);
    ++fzeilen;
    fevuLabel = new QLabel(settingBox);
    fevuLabel->setObjectName(QStringLiteral("fevuLabel"));
    fevuButton = new CComboButton(settingBox, QStringLiteral("fevuButton"), 0, this);
    fevuButton->setze_text(QStringLiteral("Alle"));
    groupSettingLayout->addWidget(fevuLabel, fzeilen, 0);
    groupSettingLayout->addWidget(fevuButton, fzeilen, 1);
    ++fzeilen;
    fspgLabel = new QLabel(settingBox);
    fspgLabel->setObjectName(QStringLiteral("fspgLabel"));
    fspgCombo = new CComboBox(false, settingBox, QStringLiteral("fspgCombo"));
    groupSettingLayout->addWidget(fspgLabel, fzeilen, 0);
    groupSettingLayout->addWidget(fspgCombo, fzeilen, 1);
    ++fzeilen;
    AuswertungEinstellungenLayout->addWidget(settingBox, 3, 0);

    variBox = new QGroupBox(traeger);
    variBox->setObjectName(QStringLiteral("variBox"));
    groupVariationLayout = new QGridLayout(variBox);
    groupVariationLayout->setObjectName(QStringLiteral("groupVariationLayout"));
    groupVariationLayout->setAlignment(Qt::AlignTop);
    setze_abstaende(groupVariationLayout);
    AuswertungEinstellungenLayout->addWidget(variBox, 4, 0);

    AuswertungEinstellungenLayout->addItem(
        new QSpacerItem(2, 2, QSizePolicy::Minimum, QSizePolicy::Expanding), 5, 0);

    languageChange();
    fsettingAnzahl = 0;
    fvariationAnzahl = 0;
}

CBasisAuswertungEinstellungen::~CBasisAuswertungEinstellungen() = default;

void CBasisAuswertungEinstellungen::languageChange()
{
    setWindowTitle(tr("Auswertung"));
    groupBox->setTitle(tr("Auswertung"));
    fspaltenButton->setText(tr("Spalten"));
    fjahrLabel->setText(tr("Jahr"));
    settingBox->setTitle(tr("Einstellungen/Filter"));
    variBox->setTitle(tr("Differenzierung"));
}

void CBasisAuswertungEinstellungen::setze_auswertung(CBasisAuswertungen* auswertung)
{
    // The same pointer is not read again: changes inside an evaluation that is already set do not
    // reach the panel this way.
    if (auswertung == fauswertung) return;
    fauswertung = auswertung;
    // The selectors come first because they may write a corrected year, operator or voltage group
    // into the evaluation, and the rows below are read from it.
    fuelle_jahre();
    fuelle_netzbetreiber();
    fuelle_spg();
    verstecke_spg(fauswertung && fauswertung->ohne_spannungsgruppe());
    qDebug().noquote() << "- Settings -";
    baue_zeilen(Art{true, fauswertung});
    qDebug().noquote() << "- Variationen -";
    baue_zeilen(Art{false, fauswertung});
}

// Replaces all rows of one kind in three passes: read the entries, delete the old widgets, create
// the new ones. The old widgets are deleted at once, so this must not run inside a slot that one
// of them has triggered, nor in a directly connected receiver of the change signals.
void CBasisAuswertungEinstellungen::baue_zeilen(const Art& art)
{
    QGroupBox* box = art.settings ? settingBox : variBox;
    QGridLayout* grid = art.settings ? groupSettingLayout : groupVariationLayout;
    std::vector<QWidget*>& spalte0 = art.settings ? fsettingSpalte0 : fvariationSpalte0;
    std::vector<QWidget*>& spalte1 = art.settings ? fsettingSpalte1 : fvariationSpalte1;
    int& anzahl = art.settings ? fsettingAnzahl : fvariationAnzahl;

    // No evaluation or a negative count gives 0; the method then removes the old rows and adds
    // none.
    const int n = art.a ? std::max(0, art.anzahl()) : 0;
    QStringList namen, labels, tipps, werte;
    QVector<int> typen;
    QVector<unsigned> kennungen;
    QVector<bool> gewaehlt, gesperrt;
    QVector<QStringList> listen;
    for (int i = 0; i < n; ++i) {
        namen << art.name(i);
        labels << art.label(i);
        tipps << art.tipp(i);
        typen << art.typ(i);
        kennungen << art.kennung(i);
        gewaehlt << art.gewaehlt(i);
        gesperrt << art.gesperrt(i);
        listen << art.liste(i);
        werte << art.wert(i);
    }

    if (anzahl > 0) {
        auto entferne = [grid](QWidget* w, int i) {
            // Cells without a widget are stored as null, for example column 0 of a type 7 row.
            if (!w) return;
            if (auto* l = qobject_cast<QLabel*>(w))
                qDebug().noquote() << QStringLiteral("remove-Label->text: '%1' (%2)").arg(l->text()).arg(i);
            else if (qobject_cast<CPList*>(w))
                qDebug().noquote() << QStringLiteral("remove-CPList (%1)").arg(i);
            else if (qobject_cast<QCheckBox*>(w))
                qDebug().noquote() << QStringLiteral("remove-QCheckBox (%1)").arg(i);
            else if (qobject_cast<CPCLineEdit*>(w))
                qDebug().noquote() << QStringLiteral("remove-CPCLineEdit (%1)").arg(i);
            else if (qobject_cast<CPComboBox*>(w))
                qDebug().noquote() << QStringLiteral("remove-CPComboBox (%1)").arg(i);
            else if (qobject_cast<CPPushButton*>(w))
                qDebug().noquote() << QStringLiteral("remove-CPPushButton (%1)").arg(i);
            grid->removeWidget(w);
            delete w;
        };
        for (int i = 0; i < anzahl && i < static_cast<int>(spalte0.size()); ++i) entferne(spalte0[i], i);
        for (int i = 0; i < anzahl && i < static_cast<int>(spalte1.size()); ++i) entferne(spalte1[i], i);
    }
    spalte0.clear();
    spalte1.clear();
    anzahl = 0;
    // The loop counts up before placing, so with fzeilen at 3 the first generated row lands in
    // grid row 4. variBox uses the same numbers, and its rows 0 to 3 stay empty.
    int zeile = fzeilen;

    for (int i = 0; i < n; ++i) {
        ++zeile;
        ++anzahl;
        const int typ = typen[i];
        QString anzeige = namen[i];
        anzeige.remove(QLatin1Char('\n'));
        const QString& label = labels[i];
        QWidget* w0 = nullptr;
        QWidget* w1 = nullptr;

        auto neue_checkbox = [&](const QString& text) {
            auto* c = new QCheckBox(text, box);
            // The state is set before the connect below; otherwise building the row would already
            // fire toggled and write back into the evaluation.
            c->setChecked(gewaehlt[i]);
            c->setDisabled(gesperrt[i]);
            if (text.isEmpty()) {
                // A box without text shrinks to its own size, which leaves the width to column 1.
                // The fresh policy starts without height-for-width, so that flag is copied over.
                QSizePolicy p(QSizePolicy::Maximum, QSizePolicy::Maximum);
                p.setHorizontalStretch(0);
                p.setVerticalStretch(0);
                p.setHeightForWidth(c->sizePolicy().hasHeightForWidth());
                c->setSizePolicy(p);
            }
            // The slot takes no argument and so does not learn which box it was; geaendert_kind
            // goes through all rows instead.
            connect(c, &QCheckBox::toggled, this,
                    art.settings ? &CBasisAuswertungEinstellungen::setting_geaendert
                                 : &CBasisAuswertungEinstellungen::variation_geaendert);
            qDebug().noquote() << QStringLiteral("new-CheckBox '%1' %2 (%3,0)").arg(text).arg(typ).arg(i);
            return c;
        };
        auto neues_label = [&](const QString& text) { return new QLabel(text, box); };
        auto neuer_knopf = [&]() {
            auto* b = new CPPushButton(box);
            b->setText(anzeige);
            connect(b, &CPPushButton::button_released_signal, this,
                    art.settings ? &CBasisAuswertungEinstellungen::setting_button
                                 : &CBasisAuswertungEinstellungen::variation_button);
            qDebug().noquote()
                << QStringLiteral("new-CPPushButton '%1' %2 (%3,%4)").arg(anzeige).arg(typ).arg(i).arg(1);
            return b;
        };
        auto verbinde_liste = [&](CPList* l) {
            connect(l, &CPList::list_released_signal, this,
                    art.settings ? &CBasisAuswertungEinstellungen::setting_list
                                 : &CBasisAuswertungEinstellungen::variation_list);
        };
        auto neue_liste = [&](const QString& text) {
            auto* l = new CPList(box, typ, nullptr);
            l->setze_text(CQString(text));
            l->setze_auswahlliste(listen[i]);
            verbinde_liste(l);
            qDebug().noquote() << QStringLiteral("new-CPList '%1' %2 (%3,1)").arg(text).arg(typ).arg(i);
            return l;
        };
        auto neue_eingabe = [&]() {
            auto* e = new CPCLineEdit(box);
            e->setze_dezimalpunkt_lassen(true);
            QString tipp = tipps[i];
            // The later assignment wins: type 9 replaces the evaluation's tip with the time
            // format, and code 47 replaces either with the wildcard hint.
            if (typ == 9) tipp = tr("Zeit [(T)T.(M)M.(JJJJ) hh:mm(:ss)] oder [mm] (innerhalb der letzten mm Minuten)");
            if (kennungen[i] == 47) tipp = tr("Wildcard-Zeichen ist '*'");
            if (!tipp.isEmpty()) e->setToolTip(tipp);
            if (!listen[i].isEmpty()) {
                // The first list entry is the starting text of the field; for settings edit_kind
                // compares with the same entry.
                e->setze_text(CQString(listen[i].first()));
                if (typ == 9) e->setMinimumWidth(110);
            }
            connect(e, &CPCLineEdit::edit_signal, this,
                    art.settings ? &CBasisAuswertungEinstellungen::setting_edit
                                 : &CBasisAuswertungEinstellungen::variation_edit);
            qDebug().noquote() << QStringLiteral("new-CPCLineEdit '%1' (%2,1) %3").arg(typ).arg(i).arg(namen[i]);
            return e;
        };

        bool ueber_beide = false;
        // The type decides which widget goes into column 0 (w0) and which into column 1 (w1). The
        // common pair is a checkbox that selects the entry and a button, list or input field for
        // its value. Types 3, 5, 6, 7 and 10 have no checkbox, so geaendert_kind passes them over.
        switch (typ) {
        case 0:
            w0 = neue_checkbox(anzeige);
            ueber_beide = true;
            break;
        case 1:
            // Built although it is hidden below: the row keeps its index, and geaendert_kind goes
            // on writing the state of its box.
            w0 = neue_checkbox(label);
            w1 = neues_label(anzeige);
            qDebug().noquote() << QStringLiteral("new-Label (ckh/hid)'%1' (%2,1)").arg(anzeige).arg(i);
            break;
        case 2:
            w0 = neue_checkbox(label);
            w1 = neuer_knopf();
            break;
        case 3:
            if (!label.isEmpty()) {
                w0 = neues_label(label);
                qDebug().noquote() << QStringLiteral("new-Label (but) '%1' (%2,1)").arg(label).arg(i);
            }
            w1 = neuer_knopf();
            break;
        case 5:
            if (!label.isEmpty()) {
                w0 = neues_label(label);
                qDebug().noquote() << QStringLiteral("new-Label (lis) '%1' (%2,0)").arg(label).arg(i);
            }
            w1 = neue_liste(anzeige);
            break;
        case 6:
            w0 = neues_label(anzeige);
            qDebug().noquote() << QStringLiteral("new-Label (inp)'%1' (%2,0)").arg(anzeige).arg(i);
            w1 = neue_eingabe();
            break;
        case 7:
            w1 = neues_label(anzeige);
            ueber_beide = true;
            qDebug().noquote() << QStringLiteral("new-Label '%1' (%2,1)").arg(anzeige).arg(i);
            break;
        case 8:
        case 9:
            w0 = neue_checkbox(anzeige);
            w1 = neue_eingabe();
            break;
        case 10: {
            // The list stands in column 0 here, so finde_zeile has to look through both columns.
            // List and input field write to the same entry, the list through waehle and the field
            // through setze_direkt.
            auto* l = new CPList(box, 99999999, fauswertung);
            l->setze_immer_tooltip();
            zeige_text(l, werte[i]);
            l->setze_auswahlliste(listen[i]);
            verbinde_liste(l);
            qDebug().noquote() << QStringLiteral("new-CPList '%1' %2 (%3,0)").arg(werte[i]).arg(typ).arg(i);
            w0 = l;
            w1 = neue_eingabe();
            break;
        }
        case 16:
            // The roles are swapped against the default rows: the checkbox shows the first list
            // entry and the list shows the label. list_kind renews the checkbox text after a pick.
            w0 = neue_checkbox(listen[i].isEmpty() ? QString() : listen[i].first());
            w1 = neue_liste(label);
            break;
        default:
            // Types 4, 11 to 15 and 17 to 28 share one layout. A type not handled anywhere, such
            // as 29, still gets a checkbox with the label, so its index is kept.
            if (typ == 4 || (typ >= 11 && typ <= 15) || (typ >= 17 && typ <= 28)) {
                w0 = neue_checkbox(label);
                w1 = neue_liste(anzeige);
            } else {
                w0 = neue_checkbox(label);
            }
            break;
        }

        if (w0) grid->addWidget(w0, zeile, 0, 1, ueber_beide ? 2 : 1);
        if (w1) {
            if (ueber_beide)
                grid->addWidget(w1, zeile, 0, 1, 2);
            else
                grid->addWidget(w1, zeile, 1);
        }
        for (QWidget* w : {w0, w1}) {
            if (!w) continue;
            // Children added to a parent that is already visible stay hidden until show() is
            // called, so the widgets are shown explicitly.
            if (typ == 1)
                w->hide();
            else
                w->show();
            // Input fields are left out because neue_eingabe has already chosen their tip, which
            // may be the time or wildcard text.
            if (!tipps[i].isEmpty() && !qobject_cast<CPCLineEdit*>(w)) w->setToolTip(tipps[i]);
        }
        // Null pointers are stored too. Skipping them would shift the later rows, and index i
        // would no longer name entry i of the evaluation.
        spalte0.push_back(w0);
        spalte1.push_back(w1);
        if (grid->columnCount() > 1) {
            grid->setColumnStretch(0, 1);
            grid->setColumnStretch(1, 100);
        }
    }
    // With no entries the variation box disappears, while settingBox stays because it also holds
    // year, operator and voltage group.
    if (n > 0)
        box->show();
    else if (!art.settings)
        box->hide();
}

// Number of rows that can be addressed both in the evaluation and in the vectors. If the
// evaluation now reports 7 entries and 5 rows were built, the result is 5, which keeps the
// handlers inside both ranges.
int CBasisAuswertungEinstellungen::zeilen_anzahl(const Art& art) const
{
    if (!art.a) return 0;
    const int gebaut = art.settings ? fsettingAnzahl : fvariationAnzahl;
    return std::max(0, std::min(art.anzahl(), gebaut));
}

void CBasisAuswertungEinstellungen::fuelle_jahre()
{
    fjahrCombo->clear();
    if (!fauswertung) return;
    const auto jahre = fauswertung->gib_jahre();
    const int aktuell = fauswertung->gib_jahr();
    if (jahre.empty()) {
        // Without years nothing is chosen and the evaluation keeps its stored year.
        fjahrCombo->setEnabled(false);
        return;
    }
    const int erstes = *jahre.begin();
    bool angeboten = false;
    for (const int j : jahre) {
        fjahrCombo->fuege_eintrag_ein(CQString(QString::number(j)));
        if (j == aktuell) angeboten = true;
    }
    CBasisAWInterface* iface = gib_aw_interface();
    const bool alle = iface && iface->erlaubt_alle_jahre(static_cast<int>(fauswertung->gib_aktuelle_auswertung()));
    if (jahre.size() == 1) {
        // The only year offered is taken without asking the sector.
        fjahrCombo->setEnabled(false);
        fauswertung->auswertejahr = erstes;
        fjahrCombo->setze_aktuellen_text(CQString(QString::number(erstes)));
        return;
    }
    fjahrCombo->setEnabled(true);
    if (alle) fjahrCombo->fuege_eintrag_ein(CQString("Alle"));
    // A stored year that is not on offer is replaced: with 2021 stored and 2022 and 2023 offered
    // in this order, the combo shows 2022 and setze_jahr(2022) is called. A stored value of 0 or
    // less shows "Alle" if the sector allows that; otherwise it is left alone and no entry is
    // chosen here.
    if (aktuell > 0) {
        if (angeboten) {
            fjahrCombo->setze_aktuellen_text(CQString(QString::number(aktuell)));
        } else {
            fjahrCombo->setze_aktuellen_text(CQString(QString::number(erstes)));
            fauswertung->setze_jahr(erstes);
        }
    } else if (alle) {
        fjahrCombo->setze_aktuellen_text(CQString("Alle"));
    }
}

namespace {

// Shows the stored operator on the button; "Alle" when the map lacks it.
void zeige_netzbetreiber(CBasisAuswertungen* a, CComboButton* knopf)
{
    const auto ops = a->gib_evu_liste();
    const int k = a->gib_anzahl_sondereintraege();
    CQString text = a->auswerteevu;
    knopf->setze_text(QStringLiteral("Alle"));
    knopf->setToolTip(QString());
    // Special entries are not counted: 4 entries with 1 special one leave 3. At 0 or below there
    // is nothing to look up and the stored key is kept.
    const int zahl = static_cast<int>(ops.size()) - k;
    if (zahl > 0) {
        const auto it = ops.find(text);
        if (it != ops.end() && !text.isEmpty() && text != QLatin1String("Alle")) {
            knopf->setze_text(text);
            knopf->setToolTip(it.value());
        } else {
            // Written back so that the evaluation holds what the button shows.
            a->auswerteevu = CQString("Alle");
        }
    }
    knopf->setEnabled(zahl != 1);
}

}  // namespace

void CBasisAuswertungEinstellungen::fuelle_netzbetreiber()
{
    fevuLabel->setText(gib_netzbetreiber_text());
    fevuLabel->setToolTip(tr("Netzbetreiber"));
    if (!fauswertung) return;
    zeige_netzbetreiber(fauswertung, fevuButton);
}

void CBasisAuswertungEinstellungen::fuelle_spg()
{
    fspgLabel->setText(gib_spg_text());
    fspgCombo->clear();
    // Runs parallel to the combo entries: the number at an index here belongs to the combo entry
    // at the same position. Both must be cleared and filled together.
    fspgNummern.clear();
    if (!fauswertung) return;
    const auto gruppen = fauswertung->gib_spannungsgruppen();
    const int aktuell = static_cast<int>(fauswertung->auswertespg);
    CBasisAWInterface* iface = gib_aw_interface();
    if (gruppen.empty()) {
        // With no groups offered, the code for all voltages becomes the sole entry and is stored
        // in the evaluation, replacing whatever group was set.
        const int nummer = iface ? iface->gib_code_alle_spannungen() : 99999999;
        const QString text = iface ? QString(iface->gib_spannungsname(nummer)) : QStringLiteral("allespg?");
        fspgCombo->fuege_eintrag_ein(CQString(text));
        fspgNummern.append(nummer);
        fauswertung->auswertespg = nummer;
        fspgCombo->setze_aktuellen_text(CQString(text));
        fspgCombo->setEnabled(false);
        return;
    }
    for (const auto g : gruppen) {
        const int gruppe = static_cast<int>(g);
        const QString text = iface ? QString(iface->gib_spannungsname(gruppe)) : QStringLiteral("spg %1").arg(gruppe);
        fspgCombo->fuege_eintrag_ein(CQString(text));
        fspgNummern.append(gruppe);
    }
    const int index = fspgNummern.indexOf(aktuell);
    if (index >= 0) {
        // By position: the names of two groups may be equal.
        fspgCombo->setCurrentIndex(index);
    } else {
        // The stored group is not on offer, so the first one is stored as well as shown; otherwise
        // combo and evaluation would differ.
        fauswertung->auswertespg = fspgNummern.first();
        fspgCombo->setCurrentIndex(0);
    }
    fspgCombo->setEnabled(true);
}

void CBasisAuswertungEinstellungen::verstecke_jahr(bool verstecken)
{
    fjahrLabel->setVisible(!verstecken);
    fjahrCombo->setVisible(!verstecken);
}

void CBasisAuswertungEinstellungen::verstecke_netzbetreiber(bool verstecken)
{
    fevuLabel->setVisible(!verstecken);
    fevuButton->setVisible(!verstecken);
}

void CBasisAuswertungEinstellungen::verstecke_spg(bool verstecken)
{
    fspgLabel->setVisible(!verstecken);
    fspgCombo->setVisible(!verstecken);
}

// Qt leaves a child that was disabled by itself disabled when its box is enabled again, so a year
// combo with a single year stays locked.
void CBasisAuswertungEinstellungen::setze_aktiv(bool aktiv)
{
    groupBox->setEnabled(aktiv);
    fspaltenButton->setEnabled(aktiv);
    settingBox->setEnabled(aktiv);
    variBox->setEnabled(aktiv);
}

CQString CBasisAuswertungEinstellungen::gib_netzbetreiber_text() { return CQString("?EVU?"); }
CQString CBasisAuswertungEinstellungen::gib_spg_text() { return CQString("?spg?"); }

void CBasisAuswertungEinstellungen::button_betaetigt(int) { auswahlNB_slot(); }

void CBasisAuswertungEinstellungen::auswahlNB_slot()
{
    if (!fauswertung) return;
    // The stored operator may have changed since the panel was filled, so the button is brought up
    // to date first; this can also reset an unknown key to "Alle".
    zeige_netzbetreiber(fauswertung, fevuButton);
    auto* dialog = new CAuswahl_mitFilter(this, CQString("CNBAuswahl"));
    dialog->setze_mehrfachauswahl(false);
    dialog->zeige_spalte(1);
    dialog->setze_ueberschrift(CQString(tr("Nummer")), 0, 100);
    dialog->setze_ueberschrift(CQString(tr("Netzbetreibername")), 1, 400);
    CAuswahl_mitFilter::CTextMap daten;
    const auto ops = fauswertung->gib_evu_liste();
    for (auto it = ops.cbegin(); it != ops.cend(); ++it) daten[it.key()] = it.value();
    // Offered in every case so that the restriction can be lifted; as a map key it cannot appear
    // twice.
    daten[CQString("Alle")] = CQString("Alle");
    dialog->setze_daten(daten);
    if (dialog->exec() == QDialog::Accepted && !dialog->gib_schluessel().isEmpty()) {
        fevuButton->setze_text(dialog->gib_schluessel());
        fevuButton->setToolTip(dialog->gib_text());
        fauswertung->auswerteevu = dialog->gib_schluessel();
        emit setting_geaendert_signal();
    }
}

// ---- writing values back ----

namespace {

// Finds the row by pointer identity in either column and returns -1 if the widget is not among the
// first bis rows. The handlers then return without writing.
int finde_zeile(const std::vector<QWidget*>& spalte0, const std::vector<QWidget*>& spalte1, int bis,
                const QWidget* w)
{
    for (int i = 0; i < bis; ++i) {
        if ((i < static_cast<int>(spalte0.size()) && spalte0[i] == w) ||
            (i < static_cast<int>(spalte1.size()) && spalte1[i] == w))
            return i;
    }
    return -1;
}

}  // namespace

// Offers the state of every checkbox to the evaluation, even after a first change was found, so no
// row is left out. With 12 checkbox rows and one toggled box there are 12 setter calls but one
// signal. Without an evaluation the row count is 0 and nothing happens.
void CBasisAuswertungEinstellungen::geaendert_kind(bool settings)
{
    const Art art{settings, fauswertung};
    const int bis = zeilen_anzahl(art);
    const auto& spalte0 = settings ? fsettingSpalte0 : fvariationSpalte0;
    bool geaendert = false;
    for (int i = 0; i < bis; ++i) {
        if (auto* c = qobject_cast<QCheckBox*>(spalte0[i]))
            if (art.setze_gewaehlt(i, c->isChecked())) geaendert = true;
    }
    if (!geaendert) return;
    if (settings)
        emit setting_geaendert_signal();
    else
        emit variation_geaendert_signal();
}

void CBasisAuswertungEinstellungen::button_kind(bool settings, CPPushButton* knopf)
{
    const Art art{settings, fauswertung};
    const auto& spalte0 = settings ? fsettingSpalte0 : fvariationSpalte0;
    const auto& spalte1 = settings ? fsettingSpalte1 : fvariationSpalte1;
    const int i = finde_zeile(spalte0, spalte1, zeilen_anzahl(art), knopf);
    if (i < 0) return;
    // The flag is flipped first and the name read again afterwards, so the button shows the text
    // that belongs to the new state.
    art.setze_zeigt_wert(i, !art.zeigt_wert(i));
    knopf->setText(art.name(i));
    bool geaendert = true;
    // Type 3 has no checkbox and counts as active. In the other rows the flip is stored in any
    // case, but a signal follows only if the box is checked.
    if (art.typ(i) != 3) {
        auto* c = qobject_cast<QCheckBox*>(spalte0[i]);
        geaendert = c && c->isChecked();
    }
    if (!geaendert) return;
    if (settings)
        emit setting_geaendert_signal();
    else
        emit variation_geaendert_signal();
}

void CBasisAuswertungEinstellungen::combo_kind(bool settings, CPComboBox* combo)
{
    const Art art{settings, fauswertung};
    const auto& spalte0 = settings ? fsettingSpalte0 : fvariationSpalte0;
    const auto& spalte1 = settings ? fsettingSpalte1 : fvariationSpalte1;
    const int i = finde_zeile(spalte0, spalte1, zeilen_anzahl(art), combo);
    if (i < 0) return;
    const QString neu = combo->currentText();
    // Compared before waehle changes the entry; afterwards old and new could not be told apart.
    bool geaendert = neu != art.name(i);
    art.waehle(i, neu);
    // A checked row reports a pick even if the text is the same; type 5 rows have no checkbox and
    // report a real difference alone.
    if (art.typ(i) != 5) {
        auto* c = qobject_cast<QCheckBox*>(spalte0[i]);
        if (c && c->isChecked()) geaendert = true;
    }
    if (geaendert) emit setting_geaendert_signal();
}

void CBasisAuswertungEinstellungen::list_kind(bool settings, CPList* liste)
{
    const Art art{settings, fauswertung};
    const auto& spalte0 = settings ? fsettingSpalte0 : fvariationSpalte0;
    const auto& spalte1 = settings ? fsettingSpalte1 : fvariationSpalte1;
    const int i = finde_zeile(spalte0, spalte1, zeilen_anzahl(art), liste);
    if (i < 0) return;
    const QString wert = liste->gib_wert();
    bool geaendert = false;
    // Type 16 is compared with the entry's name and stored as plain text, and its checkbox caption
    // has to be renewed by hand. The other types compare with the stored value. Both branches
    // compare before they write.
    if (art.typ(i) == 16) {
        geaendert = wert != art.name(i);
        if (auto* c = qobject_cast<QCheckBox*>(spalte0[i])) c->setText(wert);
        art.setze_direkt(i, wert);
    } else {
        geaendert = wert != art.wert(i);
        art.waehle(i, wert);
    }
    if (geaendert) emit setting_geaendert_signal();
}

void CBasisAuswertungEinstellungen::edit_kind(bool settings, CPCLineEdit* edit)
{
    const Art art{settings, fauswertung};
    const auto& spalte0 = settings ? fsettingSpalte0 : fvariationSpalte0;
    const auto& spalte1 = settings ? fsettingSpalte1 : fvariationSpalte1;
    const int i = finde_zeile(spalte0, spalte1, zeilen_anzahl(art), edit);
    if (i < 0) return;
    const QString text = edit->gib_text();
    bool geaendert;
    // A setting is compared with the first entry of its list, a variation with its name. A setting
    // whose list starts with "12" sends no signal for "12" but one for "13".
    if (settings) {
        // The first text typed into an empty setting is a change too.
        const QStringList liste = art.liste(i);
        geaendert = liste.isEmpty() ? !text.isEmpty() : text != liste.first();
    } else {
        geaendert = text != art.name(i);
    }
    // Stored in either case; the comparison decides about the signal alone.
    art.setze_direkt(i, text);
    if (geaendert) emit setting_geaendert_signal();
}

// These slots just fix the kind, false for variations and true for settings. Pairs with equal
// signatures let baue_zeilen pick the target inside one connect call.
void CBasisAuswertungEinstellungen::variation_geaendert() { geaendert_kind(false); }
void CBasisAuswertungEinstellungen::variation_button(CPPushButton* aButton) { button_kind(false, aButton); }
void CBasisAuswertungEinstellungen::variation_combo(CPComboBox* aCombo) { combo_kind(false, aCombo); }
void CBasisAuswertungEinstellungen::variation_list(CPList* aList) { list_kind(false, aList); }
void CBasisAuswertungEinstellungen::variation_edit(CPCLineEdit* aEdit) { edit_kind(false, aEdit); }
void CBasisAuswertungEinstellungen::setting_geaendert() { geaendert_kind(true); }
void CBasisAuswertungEinstellungen::setting_button(CPPushButton* aButton) { button_kind(true, aButton); }
void CBasisAuswertungEinstellungen::setting_combo(CPComboBox* aCombo) { combo_kind(true, aCombo); }
void CBasisAuswertungEinstellungen::setting_list(CPList* aList) { list_kind(true, aList); }
void CBasisAuswertungEinstellungen::setting_edit(CPCLineEdit* aEdit) { edit_kind(true, aEdit); }
