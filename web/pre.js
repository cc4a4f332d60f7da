// Runs first wherever the program's script is loaded: the page and each of
// the program's workers. "?clock=SECONDS" in the page's address (passed on
// to the workers' addresses, see index.html) stops the wall clock at that
// second: the reader's random picks (seeded with the time) then repeat from
// run to run, which the browser test needs. Frame timing uses the page's
// monotonic clock and is not affected.
(() => {
  const fixed = /[?&]clock=(\d+)/.exec(self.location ? self.location.search : '');
  if (fixed) {
    const ms = Number(fixed[1]) * 1000;
    Date.now = () => ms;
  }
})();
