// Runs first wherever the program's script is loaded: the page and each of
// the program's workers. "?clock=SECONDS" in the page's address stops the
// wall clock at that second: the reader's random picks (seeded with the
// time) then repeat from run to run, which the browser test needs. Frame
// timing uses the page's monotonic clock and is not affected. The workers
// load the script from the page's copy, whose first line gives them the
// page's query (self.magQuery, see mag-loader.js).
(() => {
  const query = self.magQuery !== undefined ? self.magQuery : (self.location ? self.location.search : '');
  const fixed = /[?&]clock=(\d+)/.exec(query);
  if (fixed) {
    const ms = Number(fixed[1]) * 1000;
    Date.now = () => ms;
  }
})();

// Writes a file of the data folder into the program's file system, making
// its folders; the page's loader calls it on the browser's main thread,
// where the file system lives, as each pack arrives.
Module.magWrite = (path, bytes) => {
  FS.mkdirTree(path.slice(0, path.lastIndexOf('/')));
  FS.writeFile(path, bytes);
};

// Reads a file of the program's file system (the page gives screen readers
// the text of the article on screen).
Module.magRead = (path) => FS.readFile(path);
