// Runs inside the game's script. Back up and Restore in the browser: the game hands over a file,
// which the page offers as a download, and asks for one, which the page's file picker reads and
// gives to the game through Module.arcwoodGiveFile (the game checks it before anything is replaced).
Module.arcwoodDownload = function (name, bytes) {
  try {
    var url = URL.createObjectURL(new Blob([bytes], {type: 'application/json'}));
    var link = document.createElement('a');
    link.href = url;
    link.download = name;
    link.style.display = 'none';
    document.body.appendChild(link);
    link.click();
    link.remove();
    setTimeout(function () { URL.revokeObjectURL(url); }, 60000);
    return true;
  } catch (error) {
    console.warn('The backup could not be downloaded: ' + error);
    return false;
  }
};

// Hands the game a file's bytes (a Uint8Array) as if the player had chosen it. Only as many bytes
// as the game takes are passed on: it refuses a file that fills them.
Module.arcwoodGiveFile = function (bytes) {
  var size = Math.min(bytes.length, _arcwoodLargestChosenFile());
  var at = _arcwoodChosenFileBuffer(size);
  HEAPU8.set(bytes.subarray(0, size), at);
  _arcwoodFileChosen();
};

Module.arcwoodChooseFile = function () {
  var input = document.createElement('input');
  input.type = 'file';
  input.accept = '.json,application/json';
  input.addEventListener('change', function () {
    var file = input.files && input.files[0];
    if (!file) return;
    file.slice(0, _arcwoodLargestChosenFile()).arrayBuffer().then(function (buffer) {
      Module.arcwoodGiveFile(new Uint8Array(buffer));
    }, function (error) {
      console.warn('The chosen file could not be read: ' + error);
    });
  });
  input.click();
};
