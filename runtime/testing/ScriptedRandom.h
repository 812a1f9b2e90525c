// ScriptedRandom.h: a random source for tests that hands out given draws, each for the n it
// expects, and throws as soon as the code draws more, or with another n, than the script says.
#pragma once

#include <cstddef>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "runtime/Random.h"

struct TScriptedDraw {
  int N;       // the n the code must ask for
  int Result;  // what Random(n) returns, 0..n - 1
};

// Installs itself as the program's random source for its lifetime. Call Verify() at the end of
// a test to make sure every scripted draw was taken.
class TScriptedRandom : public TRandomSource {
 public:
  TScriptedRandom(std::initializer_list<TScriptedDraw> draws = {})
      : TScriptedRandom(std::vector<TScriptedDraw>(draws)) {}
  explicit TScriptedRandom(std::vector<TScriptedDraw> draws) : draws_(std::move(draws)) {
    for (const TScriptedDraw& d : draws_) {
      if (d.N < 1 || d.Result < 0 || d.Result >= d.N) {
        throw std::logic_error("scripted draw " + Describe(d) + " is outside 0..n - 1");
      }
    }
    previous_ = SetRandomSource(this);
  }
  ~TScriptedRandom() override { SetRandomSource(previous_); }

  TScriptedRandom(const TScriptedRandom&) = delete;
  TScriptedRandom& operator=(const TScriptedRandom&) = delete;

  int Next(int n) override {
    if (taken_ == draws_.size()) {
      throw std::logic_error("unscripted draw: Random(" + std::to_string(n) + ") after all " +
                             std::to_string(draws_.size()) + " scripted draws were taken");
    }
    const TScriptedDraw& d = draws_[taken_];
    if (d.N != n) {
      throw std::logic_error("draw " + std::to_string(taken_ + 1) + " asked for Random(" + std::to_string(n) +
                             ") but the script expects " + Describe(d));
    }
    ++taken_;
    return d.Result;
  }

  // Throws when fewer draws were taken than scripted.
  void Verify() const {
    if (taken_ != draws_.size()) {
      throw std::logic_error("only " + std::to_string(taken_) + " of " + std::to_string(draws_.size()) +
                             " scripted draws were taken; next expected " + Describe(draws_[taken_]));
    }
  }

  std::size_t TakenCount() const { return taken_; }

 private:
  static std::string Describe(const TScriptedDraw& d) {
    return "Random(" + std::to_string(d.N) + ") -> " + std::to_string(d.Result);
  }

  std::vector<TScriptedDraw> draws_;
  std::size_t taken_ = 0;
  TRandomSource* previous_ = nullptr;
};
