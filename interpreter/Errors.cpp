/*
 * Builds the interpreter's EquationError, whose source is always "Interpretador". Fixed failure
 * numbers are mapped to Portuguese descriptions. The fail functions always throw, and the last
 * three build messages that include the offending name.
 */
#include "Errors.h"

EquationError::EquationError(int number_, std::string description_)
    : number(number_), source("Interpretador"), description(std::move(description_)) {}

namespace eqn {

// Numbers with no text of their own, such as kInvalidExpression, get "Expressão inválida".
std::string describe(int number) {
    switch (number) {
    // The three failures of a calculation, as a pupil reads them in a page's
    // message (after its prefix, such as "Erro:").
    case kInvalidArgument:
        return "Cálculo impossível: uma potência de base negativa com expoente não inteiro, "
               "ou uma função com um argumento que não pode receber.";
    case kOverflow:
        return "Número grande demais: o cálculo chegou a um valor maior do que o computador "
               "consegue guardar.";
    case kDivisionByZero: return "Divisão por zero: o cálculo chegou a uma divisão por 0, que não tem resultado.";
    case kParentheses: return "Número de parênteses incorrecto.";
    default: return "Expressão inválida";
    }
}

void fail(int number) { throw EquationError(number, describe(number)); }

void failUndefinedFunction(const std::string& functionToken) {
    // The token still carries its opening parenthesis, so appending ")" closes the name as it is
    // shown.
    throw EquationError(kUndefinedFunction, "Função não definida: " + functionToken + ")");
}

void failUndefinedVariable(const std::string& name) {
    throw EquationError(kUndefinedVariable, "Variável não definida: " + name);
}

void failInvalidArgument(const std::string& functionToken) {
    throw EquationError(kInvalidArgumentIn,
                        "Argumento inválido na expressão: " + functionToken + ")");
}

}  // namespace eqn
