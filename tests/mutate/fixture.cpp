// Lines for tests/mutate.sh to mutate or leave alone (see check.sh): each
// line of code that the Release build compiles is marked live. Never
// compiled.
int x;

void f() {
  x += 1;  // live
  assert(x > 1);
  assert(x > 1 && x < 1000000000 && x != 20000000 && x != 30000000 && x != 40000000 &&
         x != 50000000);
  x += 1;  // live
#ifndef NDEBUG
  x += 1;
#if X
  x += 1;
#else
  x += 1;
#endif
  x += 1;
#else
  x += 1;  // live
#ifdef NDEBUG
  x += 1;  // live
#else
  x += 1;
#endif
#endif
#if !defined(NDEBUG)
  x += 1;
#elif X
  x += 1;  // live
#endif
#if defined NDEBUG
  x += 1;  // live
#elif Y
  x += 1;
#else
  x += 1;
#endif
#if X
  x += 1;  // live
#elif !defined(NDEBUG)
  x += 1;
#else
  x += 1;  // live
#endif
#define SUM(v)                                                                         \
  ((v) + (v) + (v) + (v) + (v) + (v) + (v) + (v) + (v) + (v) + (v) + (v) + (v) + (v) + \
   (v))
  x += 1;  // live
}
