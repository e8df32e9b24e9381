// Fault locations to and from the protocol messages MCFe_base and
// MCVDNFehlerort.
#include "zevav/model/cvdnfehlerort.h"

#include "zevav/model/nachrichtentext.h"

#include "o2_zevav.pb.h"

// Copies a fault location member by member into protobuf messages and back. The members of
// CFe_base and those added by CVDNFehlerort travel in separate messages, and neither pair of
// methods calls the other, so a caller that wants the full location has to run both. Numbers pass
// through unchanged, the placeholder 99999999 included, while strings go through conversion
// helpers. Writing and reading mirror each other, so a new member needs a line in both directions
// or it is lost on the way.
void CFe_base::basis_in_message(o2_zevav::MCFe_base& n) const
{
    // The two code strings are std::string in Latin-1, unlike the QString-based texts of the
    // derived class. They need the Latin-1 helper here and its counterpart in basis_aus_message;
    // mixing the two helper families would garble characters outside ASCII.
    n.set_ffe_st(latin1_in_nachricht(fFE_st));
    n.set_ffe_st_edfs(latin1_in_nachricht(fFE_st_edfs));
    n.set_fltg(fltg);
    n.set_ft1(ft1);
    n.set_ft2(ft2);
    n.set_ft3(ft3);
    n.set_fausfallart(fausfallart);
    n.set_fursache(fursache);
    n.set_fausdauer(fausdauer);
    n.set_fschaden(fschaden);
}

// Assigns the members directly instead of through setters such as setze_ausdauer, so reading a
// message does not run pruefe_stoerung. A field absent from the message delivers its protobuf
// default, which replaces whatever the object held before.
void CFe_base::basis_aus_message(const o2_zevav::MCFe_base& n)
{
    fFE_st = latin1_aus_nachricht(n.ffe_st());
    fFE_st_edfs = latin1_aus_nachricht(n.ffe_st_edfs());
    fltg = n.fltg();
    ft1 = n.ft1();
    ft2 = n.ft2();
    ft3 = n.ft3();
    fausfallart = n.fausfallart();
    fursache = n.fursache();
    fausdauer = n.fausdauer();
    fschaden = n.fschaden();
}

// Writes the part that CVDNFehlerort adds to the base. ft4 belongs here although ft1 to ft3 travel
// in the base message. The raw members are written, not the results of accessors such as
// gib_gemeinde, whose answer depends on the customer version and the fault.
void CVDNFehlerort::fehlerort_in_message(o2_zevav::MCVDNFehlerort& n) const
{
    n.set_ft4(ft4);
    // The message numbers the damage slots from 1 and the arrays count from 0, so slot 0 goes to
    // fschaden1 and slot 4 to fschaden5. Kind, count and year of construction share the slot index
    // and must keep the same shift, or a count would end up beside another kind of damage.
    n.set_fschaden1(fschaden_art[0]);
    n.set_fschaden2(fschaden_art[1]);
    n.set_fschaden3(fschaden_art[2]);
    n.set_fschaden4(fschaden_art[3]);
    n.set_fschaden5(fschaden_art[4]);
    n.set_fbetriebsmittel(nachricht_utf8(fbetriebsmittel));
    n.set_fereignisursache(nachricht_utf8(fereignisursache));
    n.set_fbetriebsstelle(nachricht_utf8(fbetriebsstelle));
    n.set_fanzschaden1(fanzschaden[0]);
    n.set_fanzschaden2(fanzschaden[1]);
    n.set_fanzschaden3(fanzschaden[2]);
    n.set_fanzschaden4(fanzschaden[3]);
    n.set_fanzschaden5(fanzschaden[4]);
    n.set_fbaujahrschaden1(fbaujahrschaden[0]);
    n.set_fbaujahrschaden2(fbaujahrschaden[1]);
    n.set_fbaujahrschaden3(fbaujahrschaden[2]);
    n.set_fbaujahrschaden4(fbaujahrschaden[3]);
    n.set_fbaujahrschaden5(fbaujahrschaden[4]);
    n.set_fimpedanz(fimpedanz);
    n.set_fltglaenge(nachricht_utf8(fltglaenge));
    n.set_fltgtyp(nachricht_utf8(fltgtyp));
    n.set_fbetriebsmittelname(nachricht_utf8(fbetriebsmittelname));
    n.set_fbetriebsmittelkenn(nachricht_utf8(fbetriebsmittelkenn));
    n.set_fuwsw(nachricht_utf8(fuwsw));
    n.set_fnetzgrp(nachricht_utf8(fnetzgrp));
    n.set_fstkabk(nachricht_utf8(fstkabk));
    n.set_fstknam(nachricht_utf8(fstknam));
    n.set_fzwischenstat(nachricht_utf8(fzwischenstat));
    n.set_fundstat(nachricht_utf8(fundstat));
    n.set_fort(nachricht_utf8(fort));
    n.set_fstrasse(nachricht_utf8(fstrasse));
    n.set_fmeldnum(nachricht_utf8(fmeldnum));
    n.set_fgemeinde(nachricht_utf8(fgemeinde));
    n.set_fgemeindeschluessel(nachricht_utf8(fgemeindeschluessel));
    n.set_fplz(nachricht_utf8(fplz));
    n.set_fstrategie(fstrategie);
    n.set_fphase_l1(fphase_l1);
    n.set_fphase_l2(fphase_l2);
    n.set_fphase_l3(fphase_l3);
    n.set_fphase_n(fphase_n);
    n.set_fdiffschutz(fdiffschutz);
    n.set_fssschutz(fssschutz);
    n.set_fbuchholzschutz(fbuchholzschutz);
    n.set_fueberstr(fueberstr);
    n.set_fgeneralanregung(fgeneralanregung);
    n.set_fschutz_aus(fschutz_aus);
    n.set_fschutz_t1(fschutz_t1);
    n.set_fschutz_zwang(fschutz_zwang);
    n.set_fschutz_ueber(fschutz_ueber);
    n.set_fschutz_usausl(fschutz_usausl);
    n.set_fschutz_erflprobesch(fschutz_erflprobesch);
    n.set_fschutz_awe(fschutz_awe);
    n.set_fschutz_fehlerorter(nachricht_utf8(fschutz_fehlerorter));
    n.set_fschutz_uebergriff(nachricht_utf8(fschutz_uebergriff));
    // Unlike the damage slots, these fields count from 0 just as the array does, so there is no
    // shift.
    n.set_fint0(fint[0]);
    n.set_fint1(fint[1]);
    n.set_fint2(fint[2]);
    n.set_fint3(fint[3]);
    n.set_fint4(fint[4]);
    n.set_fiddatenbank(fiddatenbank);
    n.set_fschadennr(nachricht_utf8(fschadennr));
    // The repeated field is appended to, not replaced. A message that already holds numbers keeps
    // them in front, so pass one whose list is empty.
    for (const QString& nr : fschaedennr) n.add_fschaedennr(nachricht_utf8(nr));
}

// Restores the members directly, without the side effects of the setters: setze_gemeinde, for
// instance, could also write fzwischenstat, which has its own field in the message.
void CVDNFehlerort::fehlerort_aus_message(const o2_zevav::MCVDNFehlerort& n)
{
    ft4 = n.ft4();
    // The position in the braces is the slot index, so the order has to match
    // fehlerort_in_message: fschaden1 becomes slot 0. Braces also forbid narrowing, so a message
    // field of an unsuitable type fails to compile.
    fschaden_art = {{n.fschaden1(), n.fschaden2(), n.fschaden3(), n.fschaden4(), n.fschaden5()}};
    fbetriebsmittel = nachricht_text(n.fbetriebsmittel());
    fereignisursache = nachricht_text(n.fereignisursache());
    fbetriebsstelle = nachricht_text(n.fbetriebsstelle());
    fanzschaden = {{n.fanzschaden1(), n.fanzschaden2(), n.fanzschaden3(), n.fanzschaden4(), n.fanzschaden5()}};
    fbaujahrschaden = {{n.fbaujahrschaden1(), n.fbaujahrschaden2(), n.fbaujahrschaden3(), n.fbaujahrschaden4(),
                        n.fbaujahrschaden5()}};
    fimpedanz = n.fimpedanz();
    fltglaenge = nachricht_text(n.fltglaenge());
    fltgtyp = nachricht_text(n.fltgtyp());
    fbetriebsmittelname = nachricht_text(n.fbetriebsmittelname());
    fbetriebsmittelkenn = nachricht_text(n.fbetriebsmittelkenn());
    fuwsw = nachricht_text(n.fuwsw());
    fnetzgrp = nachricht_text(n.fnetzgrp());
    fstkabk = nachricht_text(n.fstkabk());
    fstknam = nachricht_text(n.fstknam());
    fzwischenstat = nachricht_text(n.fzwischenstat());
    fundstat = nachricht_text(n.fundstat());
    fort = nachricht_text(n.fort());
    fstrasse = nachricht_text(n.fstrasse());
    fmeldnum = nachricht_text(n.fmeldnum());
    fgemeinde = nachricht_text(n.fgemeinde());
    fgemeindeschluessel = nachricht_text(n.fgemeindeschluessel());
    fplz = nachricht_text(n.fplz());
    fstrategie = n.fstrategie();
    fphase_l1 = n.fphase_l1();
    fphase_l2 = n.fphase_l2();
    fphase_l3 = n.fphase_l3();
    fphase_n = n.fphase_n();
    fdiffschutz = n.fdiffschutz();
    fssschutz = n.fssschutz();
    fbuchholzschutz = n.fbuchholzschutz();
    fueberstr = n.fueberstr();
    fgeneralanregung = n.fgeneralanregung();
    fschutz_aus = n.fschutz_aus();
    fschutz_t1 = n.fschutz_t1();
    fschutz_zwang = n.fschutz_zwang();
    fschutz_ueber = n.fschutz_ueber();
    fschutz_usausl = n.fschutz_usausl();
    fschutz_erflprobesch = n.fschutz_erflprobesch();
    fschutz_awe = n.fschutz_awe();
    fschutz_fehlerorter = nachricht_text(n.fschutz_fehlerorter());
    fschutz_uebergriff = nachricht_text(n.fschutz_uebergriff());
    fint = {{n.fint0(), n.fint1(), n.fint2(), n.fint3(), n.fint4()}};
    fiddatenbank = n.fiddatenbank();
    fschadennr = nachricht_text(n.fschadennr());
    // The loop below appends, so without clearing first a second read into the same object would
    // keep the old damage numbers in front of the new ones.
    fschaedennr.clear();
    for (const std::string& nr : n.fschaedennr()) fschaedennr.append(QString::fromStdString(nr));
}
