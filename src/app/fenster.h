#pragma once
// The program's ten windows, created at start in a fixed order and living until it ends.
#include <memory>

class TForm1;
class TForm2;
class TForm3;
class TForm4;
class TForm5;
class TForm6;
class TForm7;
class TForm8;
class TForm9;
class TForm10;
class TVergleich;
class TRitzelsuche;

struct Fenster {
    Fenster();
    ~Fenster();
    Fenster(const Fenster&) = delete;
    Fenster& operator=(const Fenster&) = delete;

    // Creates the windows in order: main window, info, PS-kW, km/h-mph, help, chain tool,
    // race sheet, chain tool info, race sheet info, metric-inch; then the comparison.
    void erzeugen();

    std::unique_ptr<TForm1> Form1;
    std::unique_ptr<TForm2> Form2;
    std::unique_ptr<TForm3> Form3;
    std::unique_ptr<TForm4> Form4;
    std::unique_ptr<TForm5> Form5;
    std::unique_ptr<TForm6> Form6;
    std::unique_ptr<TForm7> Form7;
    std::unique_ptr<TForm8> Form8;
    std::unique_ptr<TForm9> Form9;
    std::unique_ptr<TForm10> Form10;
    std::unique_ptr<TVergleich> Vergleich;  // the comparison of two set-ups, beyond the ten
    std::unique_ptr<TRitzelsuche> Ritzelsuche;  // created after the ten
};
