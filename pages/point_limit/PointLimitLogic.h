#pragma once
// Decisions of the point-limit page that need no window: the input checks of a
// drawing, the table of drawing cases (Casos), the plan of a one-sided limit
// walk, the verdict from the probes near the point and the text written into
// a result label. The page reads its controls, calls these and acts on them.

#include <QString>

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace point_limit {

// ---- User messages (texts shown exactly as written) ------------------------

namespace msg {
inline const QString semExpressões = QStringLiteral(
    "Deve escrever a expressão analítica de pelo menos um dos dois troços da função.");
inline const QString semFimRamo1 = QStringLiteral("Deve escrever onde termina o ramo 1 função.");
inline const QString semInícioRamo2 = QStringLiteral("Deve escrever onde começa o ramo 2 função.");
inline const QString semOrdenada =
    QStringLiteral("Se indicou a abcissa do ponto, deve indicar também a ordenada.");
inline const QString semAbcissa =
    QStringLiteral("Se indicou a ordenada do ponto, deve indicar também a abcissa.");
inline const QString abcissaExtraFora =
    QStringLiteral("A abcissa do ponto extra fica fora da janela de desenho.");
inline const QString ordenadaExtraFora =
    QStringLiteral("A ordenada do ponto extra fica fora da janela de desenho.");
inline const QString fimRamo1Fora = QStringLiteral(
    "O final do ramo 1 da função tem de ficar entre os limites do eixo das abcissas.");
inline const QString inícioRamo2Fora = QStringLiteral(
    "O início do ramo 2 da função tem de ficar entre os limites do eixo das abcissas.");
inline const QString ramosCruzados =
    QStringLiteral("O final do ramo 1 da função não pode exceder o início do ramo 2.");
inline const QString duasBolasFechadas =
    QStringLiteral("A função não pode ter duas bolas fechadas nesse ponto.");
inline const QString pontoJáPertence =
    QStringLiteral("O ponto já pertence à função e não será considerado.");
inline const QString xProibidoDireita =
    QStringLiteral("Com bola fechada à direita, o valor de x não pode ser esse.");
inline const QString extraNaBolaDireita = QStringLiteral(
    "O ponto extra corresponde à bola fechada à direita e não será considerado.");
inline const QString xProibidoEsquerda =
    QStringLiteral("Com bola fechada à esquerda, o valor de x não pode ser esse.");
inline const QString extraNaBolaEsquerda = QStringLiteral(
    "O ponto extra corresponde à bola fechada à esquerda e não será considerado.");

inline const QString faltaPonto =
    QStringLiteral("Falta indicar o ponto onde deseja calcular o limite.");
inline const QString desenharPrimeiro =
    QStringLiteral("Deve desenhar primeiro o gráfico da função.");
inline const QString pontoForaJanela = QStringLiteral(
    "O ponto para calcular o limite deve estar compreendido entre Xmin e Xmax.");
inline const QString nãoAcumulação =
    QStringLiteral("Esse não é um ponto de acumulação do domínio da função.");
inline const QString semLimiteDireita =
    QStringLiteral("Esta função não tem limite à direita deste ponto.");
inline const QString semLimiteEsquerda =
    QStringLiteral("Esta função não tem limite à esquerda deste ponto.");
inline const QString semLimiteEsquerdaRamo2 =
    QStringLiteral("A função não tem limite à esquerda desse ponto.");
}  // namespace msg

// ---- Checks of a drawing ------------------------------------------------------

// Which text box takes the focus after a failed check.
enum class Foco { Nenhum, Função1, FimEsq, InícioDir, PontoX, PontoY };

struct Falha {
    QString mensagem;
    Foco foco = Foco::Nenhum;
};

// Emptiness of the inputs (after trimming), for the checks made before any
// evaluation. An empty branch has already had its end box emptied.
struct TextosDesenho {
    bool temFunção1 = false;
    bool temFunção2 = false;
    bool temFimEsq = false;
    bool temInícioDir = false;
    bool temPontoX = false;
    bool temPontoY = false;
};
std::optional<Falha> checkTexts(const TextosDesenho& t);

// The evaluated positions, for the checks made once they are known.
struct PosiçõesDesenho {
    double xMin = -12, xMax = 12, yMin = -12, yMax = 12;
    bool temFunção1 = false;
    bool temExtra = false;
    double xExtra = 0, yExtra = 0;
    double fimRamo1 = -12, inícioRamo2 = 12;
    double yFimRamo1 = 0, yInícioRamo2 = 0;
    bool fechadaEsquerda = false, fechadaDireita = false;
};
std::optional<Falha> checkPositions(const PosiçõesDesenho& p);

// Closed end balls against the extra point. `falha` ends the drawing;
// `aviso` drops the extra point and the drawing goes on.
struct VerificaçãoBolas {
    std::optional<QString> falha;
    std::optional<QString> aviso;
};
VerificaçãoBolas checkClosedBallRight(bool fechadaDireita, double xExtra, double yExtra,
                                      double inícioRamo2, double yInícioRamo2);
VerificaçãoBolas checkClosedBallLeft(bool fechadaEsquerda, double xExtra, double yExtra,
                                     double fimRamo1, double yFimRamo1);

// ---- Drawing cases ------------------------------------------------------------

// Entry k holds k + 1 when case k applies, 0 otherwise.
using Casos = std::array<std::int16_t, 13>;

struct EntradasCasos {
    bool temFunção1 = false;
    bool temFunção2 = false;
    bool textosIguais = false;  // both given and equal, letter case included
    double fimRamo1 = -12;
    double inícioRamo2 = 12;
    bool comPontoExtra = false;
    double xExtra = 0;
};
Casos computeCasos(const EntradasCasos& e);

enum class Configuração { Nenhuma, DoisRamos, SóRamo1, SóRamo2, UmaExpressão };
Configuração configurationOf(const Casos& casos);
inline bool hasGap(const Casos& casos) { return casos[3] != 0; }

// ---- The walk towards the point and the verdict at its end ----------------------

enum class Lado { Esquerda, Direita };

struct ParâmetrosLado {
    double passo;                 // walk step
    std::array<double, 3> sondas; // offsets of the probes p1, p2, p3 from the point
    double limiar;                // a probe beyond ± this is an infinite limit
};
ParâmetrosLado sideParameters(Lado lado);

// One walk of a branch (1 or 2) from `início` towards `fim`.
struct Percurso {
    int ramo;
    double início;
    double fim;
};

// Either a message that ends the command, or the walks to run in order.
struct PlanoLimite {
    std::optional<QString> mensagem;
    std::vector<Percurso> percursos;
};

struct EntradasLimite {
    Lado lado = Lado::Direita;
    Configuração configuração = Configuração::Nenhuma;
    bool intervalo = false;  // gap between the branches
    double fimRamo1 = -12, inícioRamo2 = 12;
    double xLimite = 0;
    double xMin = -12, xMax = 12;
};
PlanoLimite planLimit(const EntradasLimite& e);

// The abscissas of one walk: x = início, início + passo, ... while x has not
// passed `fim`; each value is the previous one plus the step, in doubles.
class Caminhada {
public:
    Caminhada(double início, double fim, double passo) : x_(início), fim_(fim), passo_(passo) {}
    bool running() const { return passo_ < 0 ? x_ >= fim_ : x_ <= fim_; }
    double x() const { return x_; }
    void advance() { x_ += passo_; }

private:
    double x_, fim_, passo_;
};

// The verdict once the walks are over. A missing probe is one whose
// evaluation failed; `temÚltimo` tells whether any walk step gave a value.
enum class Veredicto { Número, MaisInfinito, MenosInfinito, Não };
Veredicto decideLimit(std::optional<double> p1, std::optional<double> p2,
                      std::optional<double> p3, double limiar, bool temÚltimo);

// ---- Result labels -------------------------------------------------------------

// A value rounded to 2 decimals (halves to even), in its shortest decimal text
// with a decimal comma: 3 → "3", -1 → "-1", 2.5 → "2,5", 1/3 → "0,33".
QString formatValue(double y);

inline const QString textoMaisInfinito = QStringLiteral("+ ∞");
inline const QString textoMenosInfinito = QStringLiteral("− ∞");
inline const QString textoNão = QStringLiteral("Não");

}  // namespace point_limit
