// The game's screen follows the page: whenever the box it is drawn in changes size (the phone
// turns, the browser's bars come and go, the bar of saved games takes a second line), the game
// is told at once, so it is never drawn squashed and a tap lands on what is drawn under it. The
// game itself then chooses the scale at which its windows fit (desktop/os/web/fit.cpp).
"use strict";

function followPage(module, box) {
  let asked = false;
  const resize = () => {
    asked = false;
    module.qtResizeAllScreens(null);
  };
  // Once a frame at most, however many changes the browser reports in it.
  const ask = () => {
    if (!asked) {
      asked = true;
      requestAnimationFrame(resize);
    }
  };
  if (window.ResizeObserver)
    new ResizeObserver(ask).observe(box);
  window.addEventListener("orientationchange", ask);
  if (window.visualViewport)
    window.visualViewport.addEventListener("resize", ask);
}
