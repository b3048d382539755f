// Stub: being written.
#include "frmMuziek.h"
struct MuziekSpeler::Intern {};
MuziekSpeler::MuziekSpeler() : d(new Intern) {}
MuziekSpeler::~MuziekSpeler() = default;
void MuziekSpeler::ZetBestand(const QString &) {}
void MuziekSpeler::ZetAantalKeer(int) {}
int MuziekSpeler::Toestand() const { return Gestopt; }
void MuziekSpeler::Speel() {}
void MuziekSpeler::Stop() {}
static frmMuziek *deInstantie = nullptr;
frmMuziek::frmMuziek(QObject *parent) : QObject(parent) { deInstantie = this; }
frmMuziek::~frmMuziek() { deInstantie = nullptr; }
frmMuziek *frmMuziek::Instantie() { return deInstantie; }
